#pragma once

#include <functional>
#include <memory>

namespace Engine {

// The shape of a tween's progress over its duration: maps the elapsed fraction 0..1 to the value
// fraction. Use the named shapes (Ease::OutQuad) or a designer's curve (Ease::FromCurve).
class Ease {
public:
    enum class Kind { Linear, InQuad, OutQuad, InOutQuad, Curve };
    using CurveFunction = std::function<float(float)>;

    static const Ease Linear;
    static const Ease InQuad;
    static const Ease OutQuad;
    static const Ease InOutQuad;

    constexpr Ease(Kind kind = Kind::Linear) : _kind(kind == Kind::Curve ? Kind::Linear : kind) {}
    // An empty function behaves as Linear.
    [[nodiscard]] static Ease FromCurve(CurveFunction curve);

    [[nodiscard]] Kind GetKind() const { return _kind; }
    // The eased fraction; the input is clamped to 0..1 first.
    [[nodiscard]] float Evaluate(float fraction) const;

private:
    Kind _kind;
    std::shared_ptr<const CurveFunction> _curve;
};

inline const Ease Ease::Linear{Ease::Kind::Linear};
inline const Ease Ease::InQuad{Ease::Kind::InQuad};
inline const Ease Ease::OutQuad{Ease::Kind::OutQuad};
inline const Ease Ease::InOutQuad{Ease::Kind::InOutQuad};

}
