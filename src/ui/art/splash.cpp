#include "ui/art/art_p.h"
#include "ui/art/art.h"
namespace quiranda::art {
QImage splash(qreal dpr) { return detail::canvas(279, 282, dpr); }
QImage appIcon(int size) { return detail::canvas(size, size, 1); }
}
