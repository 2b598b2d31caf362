#pragma once
// Settings sheets (a "Key" column and a "Value" column) read and written from one table of
// keys, kinds and fields, and the texts the export writes so that the import reads back the
// very same values.
#include <string>
#include <variant>
#include <vector>

#include "game/tools/design_sheet_readers.h"
#include "game/tools/gdd/numbers.h"

namespace game::design_sheets {

using Table = std::vector<std::vector<std::string>>;

enum class Cell_Kind { Whole, WholeAsDecimal, Decimal, Percent, Flag, Text };

template <class R>
struct Key_Field {
    const char* key;
    Cell_Kind kind;
    std::variant<int R::*, float R::*, bool R::*, std::string R::*> field;
};

inline std::string Text(int v) { return std::to_string(v); }
inline std::string Text(float v) { return Wrenlow::Gdd::DecimalText(v); }
inline std::string Text(bool v) { return v ? "true" : "false"; }
// A decimal that the sheet holds as a whole number; throws when it has a fraction.
std::string WholeText(float v, const std::string& what);

template <class R>
void ReadValue(const Row& row, std::string_view column, const Key_Field<R>& f, R& record) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(record.*member)>;
            T& out = record.*member;
            if constexpr (std::is_same_v<T, int>) out = row.ParseInt(column, 0);
            else if constexpr (std::is_same_v<T, bool>) out = row.ParseBool(column);
            else if constexpr (std::is_same_v<T, std::string>) out = row.ParseString(column);
            else if (f.kind == Cell_Kind::Percent) out = ParsePercent(row, column);
            else if (f.kind == Cell_Kind::WholeAsDecimal) out = static_cast<float>(row.ParseInt(column, 0));
            else out = row.ParseFloat(column, 0);
        },
        f.field);
}

template <class R>
std::string ValueText(const Key_Field<R>& f, const R& record) {
    return std::visit(
        [&](auto member) -> std::string {
            const auto& v = record.*member;
            using T = std::remove_cvref_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) return v;
            else if constexpr (std::is_same_v<T, float>) {
                if (f.kind == Cell_Kind::WholeAsDecimal) return WholeText(v, f.key);
                return Text(v);
            } else return Text(v);
        },
        f.field);
}

// Every key of the table from its row ("Key" exactly the key); a missing row is an error.
template <class R>
void ReadKeyed(const Sheet& sheet, const std::vector<Key_Field<R>>& fields, R& record) {
    for (const Key_Field<R>& f : fields) ReadValue(KeyedRow(sheet, "Key", f.key), "Value", f, record);
}

template <class R>
void WriteKeyed(const std::vector<Key_Field<R>>& fields, const R& record, Table& rows) {
    for (const Key_Field<R>& f : fields) rows.push_back({f.key, ValueText(f, record)});
}

// Places a table's rows into columns [column, column + width) of `rows`, growing it as needed:
// the way several tables stand side by side in one sheet.
void PlaceBeside(Table& rows, std::size_t column, const Table& part);

}  // namespace game::design_sheets
