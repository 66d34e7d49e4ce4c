#pragma once

#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

// Binds the text label on the same object to a term: setting the term shows its
// translation. The secondary term (a font or material term) is kept on the binding.
class Localize : public Behaviour {
public:
    const std::string& Term() const { return term_; }
    const std::string& SecondaryTerm() const { return secondaryTerm_; }

    void SetTerm(const std::string& primary);
    void SetTerm(const std::string& primary, const std::string& secondary);
    void SetSecondaryTerm(const std::string& secondary) { secondaryTerm_ = secondary; }

    // Shows the current term's translation on the label (nothing for an empty term).
    void OnLocalize();

protected:
    void OnEnable() override { OnLocalize(); }

private:
    std::string term_;
    std::string secondaryTerm_;
};

}  // namespace engine
