// SPDX-License-Identifier: GPL-3.0-or-later
// The trained betting tables, one per rule set, compiled in.
#include <cstdint>

#include "bot/betting.h"

namespace quiranda::bot {

namespace {

namespace paulista {
#include "bot/betting_table.inc"
}
namespace velha {
#include "bot/betting_table_velha.inc"
}
namespace limpo {
#include "bot/betting_table_limpo.inc"
}
namespace mineiro {
#include "bot/betting_table_mineiro.inc"
}

// Taking the arrays by reference keeps their lengths as template arguments; plain pointers would
// lose them and leave nothing to check. The view returned owns nothing and only points into the
// compiled-in arrays.
template <std::size_t C, std::size_t A, std::size_t E>
constexpr BetTableView viewOf(const std::uint8_t (&call)[C], const std::uint8_t (&answer)[A],
                              const std::uint8_t (&eleven)[E]) {
    // With 16 chance buckets this demands 12096 call, 24192 answer and 48 eleven bytes. Changing a
    // dimension in betting.h stops the build until every table is regenerated, but reordering the
    // index keeps the sizes and passes unnoticed.
    static_assert(C == kBetStates && A == 2 * kBetStates && E == kElevenStates);
    return {call, answer, eleven};
}

}  // namespace

BetTableView shippedBetTable(const rules::RuleSet& rules) {
    switch (rules.id) {
        case rules::RuleSetId::Velha:
            return viewOf(velha::kCallTable, velha::kAnswerTable, velha::kElevenTable);
        case rules::RuleSetId::Limpo:
            return viewOf(limpo::kCallTable, limpo::kAnswerTable, limpo::kElevenTable);
        case rules::RuleSetId::Mineiro:
            return viewOf(mineiro::kCallTable, mineiro::kAnswerTable, mineiro::kElevenTable);
        // Leaves for the return after the switch, which also covers an id matching no case.
        case rules::RuleSetId::Paulista:
            break;
    }
    return viewOf(paulista::kCallTable, paulista::kAnswerTable, paulista::kElevenTable);
}

}  // namespace quiranda::bot
