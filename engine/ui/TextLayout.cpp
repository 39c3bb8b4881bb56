/*
 * Places words and sprites on lines in two passes. Chunks first groups the runs into pieces that
 * must stay together, each group with the spaces before it and a mark when a line break follows.
 * Arrange then walks the groups with a running x and decides where each line ends. Widths come
 * from the caller's metrics, so maxWidth must be in the same unit.
 */
#include "engine/ui/TextLayout.h"

namespace Engine {
namespace {

// Widths are summed in floating point, so a line that fits exactly could otherwise wrap through
// rounding.
constexpr float WrapTolerance = 0.001f;

// Pieces written without a space between them, and the spaces before them.
struct Chunk {
    int spacesBefore = 0;
    std::vector<TextPiece> pieces;
    bool lineBreakAfter = false;
};

// Spaces or a line break end a chunk, but a change of run does not. The text "ab cd", a break and
// "ef" give three chunks: ab, then cd with one space before and a break after, then ef.
std::vector<Chunk> Chunks(const std::vector<TextRun>& runs, const TextLayout::Metrics& metrics)
{
    std::vector<Chunk> chunks(1);
    auto addPiece = [&](TextPiece piece) {
        if (chunks.back().lineBreakAfter) {
            chunks.emplace_back();
        }
        chunks.back().pieces.push_back(std::move(piece));
    };
    auto addSpaces = [&](int count) {
        if (!chunks.back().pieces.empty() || chunks.back().lineBreakAfter) {
            chunks.emplace_back();
        }
        chunks.back().spacesBefore += count;
    };
    for (const auto& run : runs) {
        switch (run.kind) {
        case TextRun::Kind::LineBreak:
            // A second break in a row gets a chunk without pieces, which becomes an empty line.
            if (chunks.back().lineBreakAfter) {
                chunks.emplace_back();
            }
            chunks.back().lineBreakAfter = true;
            break;
        case TextRun::Kind::Sprite:
            addPiece({.kind = TextRun::Kind::Sprite,
                      .text = {},
                      .color = std::nullopt,
                      .spriteIndex = run.spriteIndex,
                      .x = 0.0f,
                      .width = metrics.spriteWidth(run.spriteIndex)});
            break;
        case TextRun::Kind::Text: {
            std::size_t i = 0;
            while (i < run.text.size()) {
                const std::size_t end = run.text[i] == ' ' ? run.text.find_first_not_of(' ', i) : run.text.find(' ', i);
                const std::size_t stop = end == std::string::npos ? run.text.size() : end;
                if (run.text[i] == ' ') {
                    addSpaces(static_cast<int>(stop - i));
                } else {
                    std::string word = run.text.substr(i, stop - i);
                    const float width = metrics.textWidth(word, run.color);
                    addPiece({.kind = TextRun::Kind::Text,
                              .text = std::move(word),
                              .color = run.color,
                              .spriteIndex = -1,
                              .x = 0.0f,
                              .width = width});
                }
                i = stop;
            }
            break;
        }
        }
    }
    return chunks;
}

}

std::vector<TextLine> TextLayout::Arrange(const std::vector<TextRun>& runs, const Metrics& metrics,
                                          std::optional<float> maxWidth)
{
    std::vector<TextLine> lines(1);
    float x = 0.0f;
    bool lineHasPieces = false;
    bool wrappedLine = false;
    for (auto& chunk : Chunks(runs, metrics)) {
        float chunkWidth = 0.0f;
        for (const auto& piece : chunk.pieces) {
            chunkWidth += piece.width;
        }
        float gap = wrappedLine && !lineHasPieces ? 0.0f : static_cast<float>(chunk.spacesBefore) * metrics.spaceWidth;
        // With 60 used, a gap of 5 and a limit of 100, a chunk of 40 reaches 105 and wraps, losing
        // its gap. A line without pieces does not wrap, so an overlong chunk leaves no empty line
        // before it.
        if (!chunk.pieces.empty() && lineHasPieces && maxWidth && x + gap + chunkWidth > *maxWidth + WrapTolerance) {
            lines.emplace_back();
            x = 0.0f;
            gap = 0.0f;
            lineHasPieces = false;
            wrappedLine = true;
        }
        // Spaces at the end of the text or before a break form a chunk without pieces, which
        // leaves x and the line's width alone.
        if (!chunk.pieces.empty()) {
            x += gap;
            for (auto& piece : chunk.pieces) {
                piece.x = x;
                x += piece.width;
                lines.back().pieces.push_back(std::move(piece));
            }
            lines.back().width = x;
            lineHasPieces = true;
        }
        // A break at the very end leaves an empty last line, and empty input still gives one line.
        if (chunk.lineBreakAfter) {
            lines.emplace_back();
            x = 0.0f;
            lineHasPieces = false;
            wrappedLine = false;
        }
    }
    return lines;
}

}
