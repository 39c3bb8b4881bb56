#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The pixel size of a PNG or SVG file (or of PNG or JPEG bytes) read from its header alone, without
// decoding the picture.
struct ImageHeader {
    enum class Status {
        Sized,
        // Readable, but its size cannot be told without decoding (another format, or an SVG without a size).
        Unsized,
        Missing,
        Damaged,
    };

    Status status = Status::Missing;
    int width = 0;
    int height = 0;

    [[nodiscard]] static ImageHeader Read(const std::string& path);
    // The size of a PNG or JPEG image held in memory; Unsized for any other kind of data.
    [[nodiscard]] static ImageHeader ReadBytes(std::string_view bytes);
};

}
