#include "engine/platform/prefs.h"

#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace eng {
namespace {
std::shared_ptr<Prefs> g_current;
}  // namespace

Prefs& Prefs::Current() {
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
    if (!text) return p;
    Json j;
    json::ReadStatus st = json::Parse(*text, j);
    if (st && j.is_object()) {
        p->values_ = std::move(j);
    } else {
        Log::Error("Prefs >> " + p->files_->PathOf(p->name_) + " is damaged (" +
                   (st ? std::string("not an object") : st.error) + "); starting with empty preferences");
        p->files_->KeepAside(p->name_);
    }
    return p;
}

int Prefs::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->is_number_integer()) return fallback;
    std::int64_t v = it->get<std::int64_t>();
    return v < INT32_MIN || v > INT32_MAX ? fallback : static_cast<int>(v);
}

float Prefs::GetFloat(const std::string& key, float fallback) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->is_number_float() ? fallback : static_cast<float>(it->get<double>());
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    return it == values_.end() || !it->is_string() ? fallback : it->get<std::string>();
}

void Prefs::SetFloat(const std::string& key, float value) {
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
