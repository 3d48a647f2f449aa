// CRP58View::RedrawAll on a full document: the rebuild of the grid's texts,
// colours and header values, and the same followed by the grid's repaint.
// Runs on QT_QPA_PLATFORM when set, else offscreen.
//
// Usage: rp58_bench_redraw [CALLS]   (default 500; median and worst shown)
#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/app_settings.h"
#include "grid/crp58_view.h"
#include "image/document_data.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double medianMs, worstMs;
};

template <typename F>
Figures Time(int calls, F&& run) {
  std::vector<double> ms;
  ms.reserve(static_cast<std::size_t>(calls));
  for (int i = 0; i < calls; ++i) {
    const auto t0 = Clock::now();
    run(i);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const int calls = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
  int qargc = 1;
  QApplication app(qargc, argv);

  rp58::DocumentData data;
  rp58::SetDocumentDefaults(data);
  for (int ch = 0; ch < 16; ++ch) data.EditChannels().Entry(ch + 1).tag = "CHANNEL";
  rp58::PackAll(data);
  rp58::UnpackAll(data);
  rp58::AppSettings settings;
  rp58::CRP58View view(data, settings);
  view.resize(1000, 700);
  view.show();
  QApplication::processEvents();

  // Alternate two tags so every call changes what the cells show.
  const Figures redraw = Time(calls, [&](int i) {
    data.EditChannels().Entry(1 + i % 16).tag = (i % 2) ? "ALPHA" : "BRAVO";
    view.RedrawAll();
  });
  const Figures painted = Time(calls, [&](int i) {
    data.EditChannels().Entry(1 + i % 16).tag = (i % 2) ? "ALPHA" : "BRAVO";
    view.RedrawAll();
    view.Grid()->repaint();
  });
  std::printf("%-22s %10s %10s\n", "", "median ms", "worst ms");
  std::printf("%-22s %10.3f %10.3f\n", "RedrawAll", redraw.medianMs, redraw.worstMs);
  std::printf("%-22s %10.3f %10.3f\n", "RedrawAll + repaint", painted.medianMs, painted.worstMs);
  std::printf("%d calls each, platform %s\n", calls, qPrintable(QApplication::platformName()));
  return 0;
}
