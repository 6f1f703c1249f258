// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/rule_set.h"

namespace quiranda::rules {

// Finds a rule set by its exact key, null when none matches, and lists the keys as fixed text.
const RuleSet* ruleSetNamed(std::string_view key) {
    for (const RuleSet& set : kRuleSets)
        if (set.key == key) return &set;
    return nullptr;
}

std::string_view ruleSetKeys() {
    return "paulista|velha|limpo|mineiro";
}

}  // namespace quiranda::rules
