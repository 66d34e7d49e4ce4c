/*
 * Copies a term's current text onto the object's Text when the term is set; a later table swap
 * shows only after the next OnLocalize.
 */
#include "engine/text/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void Localize::SetTerm(const std::string& primary) {
    term_ = primary;
    OnLocalize();
}

void Localize::SetTerm(const std::string& primary, const std::string& secondary) {
    secondaryTerm_ = secondary;
    SetTerm(primary);
}

void Localize::OnLocalize() {
    if (term_.empty()) return;
    if (auto* label = GetComponent<Text>()) label->text = Localization::Get(term_);
}

}  // namespace engine
