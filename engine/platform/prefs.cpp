/*
 * Keeps preferences in memory as one JSON object, backed by a file when a Files is given. OpenFile
 * reads the file once; the getters and setters then touch only memory, and Flush writes the whole
 * object back. Current and Install share one set across the program.
 */
#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {
std::shared_ptr<Prefs> g_current;
}  // namespace

Prefs& Prefs::Current() {
    // Made on first use, so there is a set to return even after Install was given null. Install
    // drops the share held here, so a reference taken earlier may outlive its set.
    if (!g_current) g_current = InMemory();
    return *g_current;
}

void Prefs::Install(std::shared_ptr<Prefs> prefs) { g_current = std::move(prefs); }

std::shared_ptr<Prefs> Prefs::InMemory() { return std::make_shared<Prefs>(); }

std::shared_ptr<Prefs> Prefs::OpenFile(std::shared_ptr<Files> files, std::string name) {
    auto p = std::make_shared<Prefs>();
    p->files_ = std::move(files);
    p->name_ = std::move(name);
    auto text = p->files_->ReadText(p->name_);
    if (!text) {
        // Something there that reads as nothing (a folder, a FIFO) is as damaged as a bad text.
        if (p->files_->Exists(p->name_)) p->SetAsideDamaged("not a file");
        // With nothing under that name, the set starts empty and no error is logged.
        return p;
    }
    Json j;
    json::ReadStatus st = json::Parse(*text, j);
    if (st && j.is_object())
        p->values_ = std::move(j);
    else
        p->SetAsideDamaged(st ? std::string("not an object") : st.error);
    return p;
}

void Prefs::SetAsideDamaged(const std::string& why) {
    Log::Error("Prefs >> " + files_->PathOf(name_) + " is damaged (" + why +
               "); starting with empty preferences");
    files_->KeepAside(name_);
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    std::int64_t v = it->get<std::int64_t>();
    // A stored 3000000000 does not fit an int, so it gives the fallback instead of wrapping.
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    // A whole number stored by SetInt is not a float here and gives the fallback.
    return it == values_.end() || !it->is_number_float() ? fallback : static_cast<float>(it->get<double>());
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->is_string() ? fallback : it->get<std::string>();
}

void Prefs::SetFloat(const std::string& key, float value) {
    // JSON has no form for NaN or infinity, so 0 is stored for them.
    values_[key] = std::isfinite(value) ? static_cast<double>(value) : 0.0;
}

std::vector<std::string> Prefs::Keys() const {
    std::vector<std::string> keys;
    for (auto it = values_.begin(); it != values_.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool Prefs::Flush() {
    if (!files_) return true;
    return files_->WriteText(name_, json::Dump(values_) + "\n");
}

}  // namespace eng
