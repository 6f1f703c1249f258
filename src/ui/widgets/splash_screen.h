// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The splash window shown while the program starts, and its progress bar.
#include <QWidget>
#include <memory>

#include "ui/widgets/form_renderer.h"
#include "view/dialogs/splash_window.h"

namespace quiranda::widgets {

class SplashScreen : public QWidget {
  public:
    explicit SplashScreen(ui::SplashWindow& splash);
    ~SplashScreen() override;
    // Shows it centred on the screen, painted at once.
    void showNow();
    // Advances Bar1 and repaints at once.
    void advance(int by);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    ui::SplashWindow& splash_;
    bool painted_ = false;
    std::unique_ptr<FormRenderer> renderer_;
};

}  // namespace quiranda::widgets
