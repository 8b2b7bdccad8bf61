#pragma once

// The child side of the start-up benchmark: a program that shows one window the way Quorvel's
// main() shows its own, and stops at the end of the window's first paint.
//   PROBE START_NS PROGRAM_FOLDER [MORE...]
// START_NS is the parent's CLOCK_MONOTONIC just before it started the probe. At the end of the
// first paint the probe prints one line, the nanoseconds since then and its own peak resident
// memory in KiB (VmHWM, which counts this program only, not the parent it was started from),
// and exits at once. Arguments after PROGRAM_FOLDER are the probe's own.

#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>

namespace quorvel::bench {

using MakeWindow = std::function<std::unique_ptr<QWidget>(const std::filesystem::path&)>;

class FirstPaint : public QObject {
 public:
  explicit FirstPaint(long long start_ns) : start_ns_(start_ns) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      // The window's children paint in the same pass; the queued call runs when it is over.
      QMetaObject::invokeMethod(this, &FirstPaint::Report, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  void Report() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long now_ns = now.tv_sec * 1'000'000'000LL + now.tv_nsec;
    std::printf("%lld %ld\n", now_ns - start_ns_, PeakKib());
    std::fflush(stdout);
    _exit(0);
  }

  static long PeakKib() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) return 0;
    char line[256];
    long kib = 0;
    while (std::fgets(line, sizeof line, status) != nullptr) {
      if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
    }
    std::fclose(status);
    return kib;
  }

  long long start_ns_;
  bool painted_ = false;
};

inline int RunStartProbe(int argc, char** argv, const MakeWindow& make_window) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s START_NS PROGRAM_FOLDER [MORE...]\n", argv[0]);
    return 2;
  }
  const long long start_ns = std::atoll(argv[1]);
  const std::filesystem::path program_folder = argv[2];
  QApplication app(argc, argv);
  QApplication::setApplicationName("Quorvel");
  QApplication::setApplicationVersion(QUORVEL_VERSION);
  std::unique_ptr<QWidget> window = make_window(program_folder);
  FirstPaint first_paint(start_ns);
  window->installEventFilter(&first_paint);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window->move(screen->availableGeometry().center() - window->rect().center());
  }
  window->show();
  QTimer::singleShot(20'000, [] {
    std::fprintf(stderr, "the window was not painted within 20 s\n");
    _exit(3);
  });
  return QApplication::exec();
}

}  // namespace quorvel::bench
