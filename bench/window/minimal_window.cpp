// The smallest useful Qt Widgets window, a main window with 20 labels, for comparing the table
// window's start-up time, memory and CPU with what Qt itself costs. --empty leaves the labels out
// (what a window without text costs: no font is loaded). Same flag as the game:
// --bench-first-frame.
#include <sys/resource.h>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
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
                // The processor time spent so far, all threads, is less at the mercy of a busy
                // machine than the wall clock.
                rusage use{};
                getrusage(RUSAGE_SELF, &use);
                std::printf(
                    "first-frame-cpu-us %lld\n",
                    static_cast<long long>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1000000 +
                        use.ru_utime.tv_usec + use.ru_stime.tv_usec);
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
    QMainWindow window;
    window.setWindowTitle("minimal");
    window.setFixedSize(638, 414);
    FirstFrame firstFrame;
    bool labels = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--bench-first-frame") == 0)
            window.installEventFilter(&firstFrame);
        else if (std::strcmp(argv[i], "--empty") == 0)
            labels = false;
    }
    auto* centre = new QWidget;
    auto* grid = new QGridLayout(centre);
    for (int i = 0; labels && i < 20; ++i)
        grid->addWidget(new QLabel(QString("Label %1").arg(i + 1)), i / 4, i % 4);
    window.setCentralWidget(centre);
    window.show();
    return app.exec();
}
