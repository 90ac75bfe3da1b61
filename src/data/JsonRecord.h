#pragma once
// JSON for the save records. A record lists its fields once, in declaration order, in a static
// Fields(self, visit) that calls visit("key", field) for each; ToJson writes one object with the keys in that
// order, FromJson assigns the keys that are present and leaves the others at their defaults. Keys that name no
// field are ignored. A value of the wrong JSON type (or a number out of the field's range) keeps the field's
// default, logs a warning naming the key and counts as one repair: a record that needed repairs is damaged, and
// the loader prefers a backup that reads without any.
// Supported field types: int, int64_t, bool, std::string, std::vector of those or of records, records, and
// std::optional of a record (left out of the JSON while empty).
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonNesting.h"

namespace kelpline {

using OrderedJson = nlohmann::ordered_json;

namespace jsonrecord {

template <class T>
concept Record = requires(T& t) {
    T::Fields(t, [](const char*, auto&) {});
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
OrderedJson Write(const T& v);

template <Record T>
OrderedJson WriteRecord(const T& r) {
    OrderedJson j = OrderedJson::object();
    T::Fields(r, [&](const char* key, const auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (IsOptional<F>::value) {
            if (field) j[key] = Write(*field);
        } else {
            j[key] = Write(field);
        }
    });
    return j;
}

template <class T>
OrderedJson Write(const T& v) {
    if constexpr (Record<T>) {
        return WriteRecord(v);
    } else if constexpr (IsVector<T>::value) {
        OrderedJson a = OrderedJson::array();
        for (const auto& e : v) a.push_back(Write(e));
        return a;
    } else {
        return OrderedJson(v);
    }
}

// True when j had the right type for out (out is then replaced). repairs counts the fields inside that were not.
template <class T>
bool Read(const OrderedJson& j, T& out, int& repairs);

template <Record T>
void ReadRecord(const OrderedJson& j, T& r, int& repairs) {
    T::Fields(r, [&](const char* key, auto& field) {
        auto it = j.find(key);
        if (it == j.end()) return;
        using F = std::decay_t<decltype(field)>;
        bool ok;
        if constexpr (IsOptional<F>::value) {
            if (it->is_null()) {
                field.reset();
                return;
            }
            typename F::value_type value{};
            ok = Read(*it, value, repairs);
            if (ok) field = std::move(value);
        } else {
            ok = Read(*it, field, repairs);
        }
        if (!ok) {
            ++repairs;
            kl::Log::Warning(std::string("存档字段类型不符，保留默认值：") + key);
        }
    });
}

template <class T>
bool Read(const OrderedJson& j, T& out, int& repairs) {
    if constexpr (Record<T>) {
        if (!j.is_object()) return false;
        ReadRecord(j, out, repairs);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return false;
        T list;
        list.reserve(j.size());
        for (const auto& e : j) {
            typename T::value_type value{};
            if (!Read(e, value, repairs)) return false;
            list.push_back(std::move(value));
        }
        out = std::move(list);
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned()) {
            uint64_t u = j.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
            out = static_cast<T>(u);
            return true;
        }
        int64_t v = j.get<int64_t>();
        if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "unsupported save field type");
    }
}

}  // namespace jsonrecord

// The record as compact JSON text.
template <jsonrecord::Record T>
std::string ToJsonText(const T& r) {
    return jsonrecord::WriteRecord(r).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A record read from JSON text: nothing when the text is not a JSON object (or nests deeper than
// kl::JsonNesting::kMaxDepth); repairs counts the fields that kept their default because their value did not fit.
template <class T>
struct RecordRead {
    std::optional<T> record;
    int repairs = 0;
    bool clean() const { return record && repairs == 0; }
};

template <jsonrecord::Record T>
RecordRead<T> ParseRecord(std::string_view text) {
    RecordRead<T> out;
    if (!kl::JsonNesting::Within(text)) {
        kl::Log::Error("存档嵌套过深，无法读取");
        return out;
    }
    OrderedJson j = OrderedJson::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return out;
    out.record.emplace();
    jsonrecord::ReadRecord(j, *out.record, out.repairs);
    return out;
}

// The record read from JSON text, repaired where needed, or nothing when it is no record at all.
template <jsonrecord::Record T>
std::optional<T> FromJsonText(std::string_view text) {
    return ParseRecord<T>(text).record;
}

}  // namespace kelpline
