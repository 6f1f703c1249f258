#include "ui/art/art_p.h"
#include "ui/art/art.h"
namespace quiranda::art {
QImage background(int, qreal dpr) { return detail::canvas(128, 128, dpr); }
}
