// Any text as SVG path data parses or stops at an error, without a crash, a
// hang or a point that is not finite.
#include "features/medical_history/body_figure/svg_path.h"

#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

class CheckingSink final : public zivazivu::PathSink {
public:
    void moveTo(QPointF p) override { check(p); }
    void lineTo(QPointF p) override { check(p); }
    void cubicTo(QPointF c1, QPointF c2, QPointF p) override {
        check(c1);
        check(c2);
        check(p);
    }
    void quadTo(QPointF c, QPointF p) override {
        check(c);
        check(p);
    }
    void close() override {}

private:
    static void check(QPointF p) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckingSink sink;
    zivazivu::parseSvgPath(text, sink);
    return 0;
}
