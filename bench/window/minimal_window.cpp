// The smallest Qt Widgets window, for comparing the table window's start-up time, memory and CPU
// with what Qt itself costs. Same flags as the game: --bench-first-frame.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

class FirstFrame : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                std::printf(
                    "first-frame-epoch-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count()));
                std::fflush(stdout);
            });
        }
        return QObject::eventFilter(watched, e);
    }

  private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.setFixedSize(638, 414);
    FirstFrame firstFrame;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--bench-first-frame") == 0)
            window.installEventFilter(&firstFrame);
    window.show();
    return app.exec();
}
