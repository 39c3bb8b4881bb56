/*
 * Turns preference entries into JSON text and back. Serialize writes each entry with its type
 * name, so that an int 1 and a float 1 stay apart, and adds a checksum of the entries. Parse
 * checks from the outside in: syntax, the document's fields, version, checksum, then each entry.
 * The first failure rejects the whole text with an error, so a caller never gets part of the
 * entries.
 */
#include "engine/prefs/PreferencesFile.h"

#include "engine/crypto/Digest.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

using Json = nlohmann::json;

// Non-finite floats have no JSON number form, so they are spelled out.
constexpr std::string_view NaNText = "NaN";
constexpr std::string_view InfinityText = "Infinity";
constexpr std::string_view NegativeInfinityText = "-Infinity";

std::string Sha256Hex(std::string_view text) { return Digest::Hex(Digest::Sha256(text)); }

Json FloatToJson(float value)
{
    if (std::isnan(value)) {
        return std::string(NaNText);
    }
    if (std::isinf(value)) {
        return std::string(value > 0 ? InfinityText : NegativeInfinityText);
    }
    // A float widens to a double exactly, and the double is written in its shortest exact form.
    return static_cast<double>(value);
}

Json EntryToJson(const PreferenceValue& value)
{
    if (const auto* integer = std::get_if<std::int32_t>(&value)) {
        return {{"type", "int"}, {"value", *integer}};
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return {{"type", "float"}, {"value", FloatToJson(*real)}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(value)}};
}

// Reverses FloatToJson: text counts only when it is one of the three spelled-out names, and a
// number only when it lies within the range of a float.
std::optional<float> FloatFromJson(const Json& value)
{
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == NaNText) {
            return std::numeric_limits<float>::quiet_NaN();
        }
        if (text == InfinityText) {
            return std::numeric_limits<float>::infinity();
        }
        if (text == NegativeInfinityText) {
            return -std::numeric_limits<float>::infinity();
        }
        return std::nullopt;
    }
    if (!value.is_number()) {
        return std::nullopt;
    }
    const double number = value.get<double>();
    // The range is checked before the cast, because converting a double beyond the range of float
    // is undefined. 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(number) || std::fabs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

// The error texts have no subject, because Parse puts the entry's name in front of them: the entry
// "volume" holds no integer.
std::optional<PreferenceValue> EntryFromJson(const Json& entry, std::string& error)
{
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") || !entry["type"].is_string()) {
        error = "is not a typed value";
        return std::nullopt;
    }
    const auto& type = entry["type"].get_ref<const std::string&>();
    const auto& value = entry["value"];
    if (type == "int") {
        if (!value.is_number_integer()) {
            error = "holds no integer";
            return std::nullopt;
        }
        // The parser stores non-negative integers as unsigned and negative ones as signed. Testing
        // the unsigned form by itself keeps 18446744073709551615 from becoming -1 as a signed
        // number and passing as in range; 2147483647 fits, 2147483648 does not.
        const bool fits = value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
            : value.get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min()
                && value.get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) {
            error = "holds an integer outside 32 bits";
            return std::nullopt;
        }
        return PreferenceValue{static_cast<std::int32_t>(value.get<std::int64_t>())};
    }
    if (type == "float") {
        if (auto real = FloatFromJson(value)) {
            return PreferenceValue{*real};
        }
        error = "holds no 32-bit float";
        return std::nullopt;
    }
    if (type == "string") {
        if (!value.is_string()) {
            error = "holds no text";
            return std::nullopt;
        }
        return PreferenceValue{value.get<std::string>()};
    }
    error = "has the unknown type \"" + type + "\"";
    return std::nullopt;
}

}

bool SameValue(const PreferenceValue& left, const PreferenceValue& right)
{
    const auto* leftFloat = std::get_if<float>(&left);
    const auto* rightFloat = std::get_if<float>(&right);
    if (leftFloat != nullptr && rightFloat != nullptr) {
        return std::bit_cast<std::uint32_t>(*leftFloat) == std::bit_cast<std::uint32_t>(*rightFloat);
    }
    // Values of different types are never equal in a variant, so an int 1 put in place of a float
    // 1 counts as a change.
    return left == right;
}

std::string PreferencesFile::Serialize(const PreferenceEntries& entries)
{
    Json entriesJson = Json::object();
    for (const auto& [key, value] : entries) {
        entriesJson[key] = EntryToJson(value);
    }
    // The checksum is taken over the compact dump of the entries, while the document itself is
    // written with an indent of two. Parse dumps the parsed entries compactly again, so whitespace
    // in the file does not affect the result. The JSON object keeps its keys sorted, which gives
    // both sides the same order. A change to this form makes files already written fail their
    // check.
    const Json document{{"version", Version}, {"entries", entriesJson}, {"checksum", Sha256Hex(entriesJson.dump())}};
    return document.dump(2) + "\n";
}

PreferencesFile::ParseResult PreferencesFile::Parse(std::string_view text)
{
    if (text.empty()) {
        return {std::nullopt, "the file is empty"};
    }
    // The last argument turns exceptions off, so bad syntax comes back as a discarded value.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return {std::nullopt, "the file is not valid JSON (truncated or overwritten)"};
    }
    if (!document.is_object() || !document.contains("version") || !document.contains("entries") || !document.contains("checksum")) {
        return {std::nullopt, "the file is not a preferences document"};
    }
    const auto& version = document["version"];
    // The integer test must come first, since get would cut a version of 1.5 down to 1 and accept
    // it.
    if (!version.is_number_integer() || version.get<std::int64_t>() != Version) {
        return {std::nullopt, "the file has format version " + version.dump() + ", expected " + std::to_string(Version)};
    }
    const auto& entriesJson = document["entries"];
    if (!entriesJson.is_object()) {
        return {std::nullopt, "the entries are not an object"};
    }
    const auto& checksum = document["checksum"];
    if (!checksum.is_string() || checksum.get_ref<const std::string&>() != Sha256Hex(entriesJson.dump())) {
        return {std::nullopt, "the checksum does not match the entries"};
    }
    PreferenceEntries entries;
    for (const auto& [key, entry] : entriesJson.items()) {
        std::string error;
        auto value = EntryFromJson(entry, error);
        if (!value) {
            return {std::nullopt, "the entry \"" + key + "\" " + error};
        }
        entries.emplace(key, std::move(*value));
    }
    return {std::move(entries), {}};
}

bool PreferencesFile::IsStorableText(std::string_view text)
{
    // With its default error handling, dump() throws a type_error on text that is not valid UTF-8,
    // so a trial dump serves as the test.
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}
