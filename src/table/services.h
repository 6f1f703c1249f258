// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table reaches the outside world only through these small services, so that the same game
// runs in the window, in a headless player and in tests (where waits take no time and dialogs are
// answered by a script) without a line of the game changing.
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <string_view>

namespace quiranda {

namespace ui {
class Form;
}

// Waits of the user-interface thread.
class WaitService {
  public:
    virtual ~WaitService() = default;
    // A pause of the game's timeline: the window is painted first and goes on answering while
    // it lasts (painting, typing, the lights, moving or closing it). The table itself holds its
    // game steps until the pause ends (see Table::pause).
    virtual void sleep(int ms) = 0;
    // Lets the events already pending run once.
    virtual void processEvents() = 0;
    // Runs events, waiting for at least one when none is pending (a step of a nested loop).
    virtual void waitForEvents() = 0;
    // Has the window paint at once.
    virtual void paintNow() = 0;
};

enum class BoxIcon { None, Information, Warning, Error, Question };

// Modal dialogs and message boxes. The table asks; the window, or a test script, answers.
class DialogService {
  public:
    virtual ~DialogService() = default;
    virtual void messageBox(std::string_view caption, std::string_view text, BoxIcon icon) = 0;
    // The Yes/No confirmation: true for Yes.
    virtual bool confirm(std::string_view text) = 0;
    // Shows a dialog modally: opens it, runs its onShow, and returns once it has been closed.
    virtual void showModal(ui::Form& dialog) = 0;
    // Puts a text on the desktop's clipboard (Windows-1252), where the window has one.
    virtual void copyText(std::string_view) {}
};

// Seeds for the shuffle.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    virtual std::uint32_t seed() = 0;
    // Secret bytes (the token of a match): from the system's random source always, also where
    // the shuffle's seeds are fixed, so that nobody who knows a seed can know a token.
    virtual void secret(std::span<std::uint8_t> out) {
        std::random_device device;
        fill(device, out);
    }

  protected:
    static void fill(std::random_device& device, std::span<std::uint8_t> out) {
        for (std::size_t i = 0; i < out.size(); i += 4) {
            const std::uint32_t word = device();
            for (std::size_t k = 0; k < 4 && i + k < out.size(); ++k)
                out[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
        }
    }
};

// The shuffle's seeds and the tokens from the system's random source: the production choice.
class SystemRandom : public RandomSource {
  public:
    std::uint32_t seed() override { return device_(); }
    void secret(std::span<std::uint8_t> out) override { fill(device_, out); }

  private:
    std::random_device device_;
};

}  // namespace quiranda
