// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How long a table had slept, in all, when it sent each frame: shows that a wait came between
// two frames even though test waits take no time.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/test_table.h"

namespace quiranda::testing {

struct SendClock {
    explicit SendClock(TestTable& t)
        : watch_(t.table, [this, &t](std::string_view f, bool out) {
              if (out) sleptAt.emplace_back(f, t.waits.sleptMs);
          }) {}
    SendClock(const SendClock&) = delete;
    SendClock& operator=(const SendClock&) = delete;

    // The total slept when `frame` was first sent; -1 when it was not sent.
    long long at(std::string_view frame) const {
        for (const auto& [f, ms] : sleptAt)
            if (f == frame) return ms;
        return -1;
    }
    std::vector<std::pair<std::string, long long>> sleptAt;

  private:
    TableWatch watch_;
};

}  // namespace quiranda::testing
