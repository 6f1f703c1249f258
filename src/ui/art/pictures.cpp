#include "ui/art/art_p.h"
#include "ui/art/art.h"
namespace quiranda::art {
QImage lamp(int, qreal dpr) { return detail::canvas(15, 15, dpr); }
QImage trophy(qreal dpr) { return detail::canvas(65, 65, dpr); }
QImage cup(qreal dpr) { return detail::canvas(33, 33, dpr); }
QImage toolPicture(ToolPicture, qreal dpr) { return detail::canvas(24, 24, dpr); }
}
