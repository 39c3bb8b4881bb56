/*
 * Finds a picture's kind from its first bytes and reads its size without touching the pixels. Read
 * takes a path and handles PNG and SVG, using the file extension only when the content does not
 * settle the kind; ReadBytes handles PNG and JPEG in memory. The format readers pass the sides
 * they find to Sized, which rounds them and applies the common limits.
 */
#include "engine/render/ImageHeader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace Engine {
namespace {

constexpr std::array<unsigned char, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Enough for the root element of any SVG, comments and a doctype in front of it included.
constexpr std::size_t SvgHeadBytes = 16384;
constexpr int MaxSide = 1 << 15;

// Compares backwards from the last character, ignoring case, so ".PNG" matches ".png". The length
// check keeps the comparison inside the text.
bool EndsWith(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size()) {
        return false;
    }
    return std::equal(suffix.rbegin(), suffix.rend(), text.rbegin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

std::uint32_t BigEndian(const unsigned char* bytes)
{
    // Each byte is widened before shifting, so a high first byte does not shift into the sign bit
    // of an int. Bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
        bytes[3];
}

ImageHeader Sized(double width, double height)
{
    // Rounds up so a fractional SVG size is fully covered: 23.5 becomes 24.
    const int w = static_cast<int>(std::ceil(width));
    const int h = static_cast<int>(std::ceil(height));
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide) {
        return {ImageHeader::Status::Damaged, 0, 0};
    }
    return {ImageHeader::Status::Sized, w, h};
}

ImageHeader ReadPng(std::string_view head)
{
    // Signature, then the IHDR chunk: length, type, width, height.
    if (head.size() < 24 || head.compare(12, 4, "IHDR") != 0) {
        return {ImageHeader::Status::Damaged, 0, 0};
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.data());
    return Sized(BigEndian(bytes + 16), BigEndian(bytes + 20));
}

bool IsPng(std::string_view head)
{
    return head.size() >= PngSignature.size() &&
        std::equal(PngSignature.begin(), PngSignature.end(), reinterpret_cast<const unsigned char*>(head.data()));
}

std::uint32_t BigEndian16(const unsigned char* bytes) { return (std::uint32_t{bytes[0]} << 8) | bytes[1]; }

// Walks the marker segments up to the first start-of-frame, which holds the height and the width.
ImageHeader ReadJpeg(std::string_view data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // Skips the two-byte start-of-image marker that ReadBytes has already matched.
    std::size_t at = 2;
    while (at + 4 <= data.size()) {
        if (bytes[at] != 0xFF) {
            break;
        }
        const unsigned char marker = bytes[at + 1];
        // Extra 0xFF bytes may pad a marker; moving on by one lets the last of them begin it.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // These markers stand alone, with no length field after them.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2;
            continue;
        }
        // At the end of the image or the start of scan data, no frame header has been found, so
        // the search stops as Damaged.
        if (marker == 0xD9 || marker == 0xDA) {
            break;
        }
        const std::uint32_t length = BigEndian16(bytes + at + 2);
        // C4, C8 and CC lie within the range but do not start a frame.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            // Seven bytes cover the length field, one precision byte, the height and the width;
            // with the two marker bytes that makes nine.
            if (length < 7 || at + 9 > data.size()) {
                break;
            }
            return Sized(BigEndian16(bytes + at + 7), BigEndian16(bytes + at + 5));
        }
        if (length < 2) {
            break;
        }
        // The length counts its own two bytes but not the marker, so a length of 16 moves on by
        // 18.
        at += 2 + length;
    }
    return {ImageHeader::Status::Damaged, 0, 0};
}

// Returns the quoted value of the first whole-word match followed by "=". Requiring white space
// before the name keeps "stroke-width" from being taken for "width".
std::optional<std::string> Attribute(std::string_view element, std::string_view name)
{
    std::size_t at = 0;
    while ((at = element.find(name, at)) != std::string_view::npos) {
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1]));
        std::size_t cursor = at + name.size();
        while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) {
            ++cursor;
        }
        if (startsWord && cursor < element.size() && element[cursor] == '=') {
            ++cursor;
            while (cursor < element.size() && std::isspace(static_cast<unsigned char>(element[cursor]))) {
                ++cursor;
            }
            if (cursor < element.size() && (element[cursor] == '"' || element[cursor] == '\'')) {
                const char quote = element[cursor];
                const std::size_t end = element.find(quote, cursor + 1);
                if (end != std::string_view::npos) {
                    return std::string(element.substr(cursor + 1, end - cursor - 1));
                }
            }
            return std::nullopt;
        }
        at += name.size();
    }
    return std::nullopt;
}

// A length in pixels; other units (percentages, ems) are not a pixel size.
std::optional<double> PixelLength(const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(value)) {
        return std::nullopt;
    }
    // What strtod left unread is the unit: "100" and "100px" give 100, while "50%" gives nothing.
    std::string_view unit(end);
    while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) {
        unit.remove_suffix(1);
    }
    if (unit.empty() || unit == "px") {
        return value;
    }
    return std::nullopt;
}

ImageHeader ReadSvg(const std::string& head)
{
    const std::size_t open = head.find("<svg");
    if (open == std::string::npos) {
        return {ImageHeader::Status::Damaged, 0, 0};
    }
    const std::size_t close = head.find('>', open);
    if (close == std::string::npos) {
        return {ImageHeader::Status::Damaged, 0, 0};
    }
    const std::string_view element(head.data() + open, close - open);
    const auto width = Attribute(element, "width");
    const auto height = Attribute(element, "height");
    if (width && height) {
        const auto w = PixelLength(*width);
        const auto h = PixelLength(*height);
        if (w && h) {
            return Sized(*w, *h);
        }
    }
    // Used when either side is absent or not in pixels. Commas become spaces so the stream can
    // read both notations: "0,0,24,24" gives 24 x 24.
    if (const auto viewBox = Attribute(element, "viewBox")) {
        std::string numbers = *viewBox;
        std::replace(numbers.begin(), numbers.end(), ',', ' ');
        std::istringstream stream(numbers);
        double minX = 0.0;
        double minY = 0.0;
        double w = 0.0;
        double h = 0.0;
        if (stream >> minX >> minY >> w >> h) {
            return Sized(w, h);
        }
        return {ImageHeader::Status::Damaged, 0, 0};
    }
    return {ImageHeader::Status::Unsized, 0, 0};
}

}

ImageHeader ImageHeader::Read(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return {Status::Missing, 0, 0};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {Status::Missing, 0, 0};
    }
    std::string head(SvgHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer would otherwise leave trailing zero bytes in the text.
    head.resize(static_cast<std::size_t>(file.gcount()));

    if (IsPng(head)) {
        return ReadPng(head);
    }
    if (head.find("<svg") != std::string::npos || EndsWith(path, ".svg")) {
        return ReadSvg(head);
    }
    // Named as a PNG but without its signature. Other formats, JPEG files among them, fall through
    // to Unsized.
    if (EndsWith(path, ".png")) {
        return {Status::Damaged, 0, 0};
    }
    return {Status::Unsized, 0, 0};
}

ImageHeader ImageHeader::ReadBytes(std::string_view bytes)
{
    if (IsPng(bytes)) {
        return ReadPng(bytes);
    }
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xD8 &&
        static_cast<unsigned char>(bytes[2]) == 0xFF) {
        return ReadJpeg(bytes);
    }
    return {Status::Unsized, 0, 0};
}

}
