#include "ui/art/art_p.h"
#include "ui/art/art.h"
namespace quiranda::art {
QImage playerPhoto(int, qreal dpr) { return detail::canvas(80, 80, dpr); }
}
