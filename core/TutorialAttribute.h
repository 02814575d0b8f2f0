/*
 * Describes one tutorial step as a read-only value and declares the lookup table that pairs steps
 * with these values. A row is filled completely by its constructor and has no setters, so the
 * shared table can be read from many places without one reader affecting another.
 */
#pragma once
#include <span>
#include <string>

#include "core/PointerType.h"
#include "core/TutorialStepType.h"
#include "core/utils/ReflectionUtils.h"

namespace App::Tutorial {

// The row attached to every tutorial step: which step follows, how it points at its target, whether
// the creature speaks, whether it is played in battle, and its analytics events.
class TutorialAttribute {
public:
    // Has to stay non-explicit, because the table builds its rows from nested brace lists.
    TutorialAttribute(TutorialStepType nextStep, ::App::Tutorial::PointerType pointerType, bool needVorrDialog,
                      std::string defaultText, bool isBattle, bool isMirror, std::string amplitudeStartEvent,
                      std::string amplitudeCompleteEvent, bool isMaskNeed, bool isCloseAfterFirstClick,
                      bool isNeedDelay, float delay, bool needDelayAfterClick);

    // NONE marks the end of a chain, and the row of NONE itself also leads to NONE.
    TutorialStepType NextStep() const { return _nextStep; }
    ::App::Tutorial::PointerType PointerType() const { return _pointerType; }
    bool NeedVorrDialog() const { return _needVorrDialog; }
    // Returns a reference into the row, valid for as long as the row exists.
    const std::string& DefaultText() const { return _defaultText; }
    bool IsBattle() const { return _isBattle; }
    bool IsMirror() const { return _isMirror; }
    const std::string& AmplitudeStartEvent() const { return _amplitudeStartEvent; }
    const std::string& AmplitudeCompleteEvent() const { return _amplitudeCompleteEvent; }
    // Independent of the pointer kind: FINISH_HIM uses the MASK pointer with this flag off.
    bool IsMaskNeed() const { return _isMaskNeed; }
    bool IsCloseAfterFirstClick() const { return _isCloseAfterFirstClick; }
    // Says whether the value of Dealy applies; rows with the flag off carry 0.
    bool IsNeedDelay() const { return _isNeedDelay; }
    float Dealy() const { return _delay; }
    bool NeedDelayAfterClick() const { return _needDelayAfterClick; }

private:
    TutorialStepType _nextStep;
    ::App::Tutorial::PointerType _pointerType;
    bool _needVorrDialog;
    std::string _defaultText;
    bool _isBattle;
    bool _isMirror;
    std::string _amplitudeStartEvent;
    std::string _amplitudeCompleteEvent;
    bool _isMaskNeed;
    bool _isCloseAfterFirstClick;
    bool _isNeedDelay;
    float _delay;
    bool _needDelayAfterClick;
};

// The step table: one row for every step.
std::span<const Library::Utils::AttributeRow<TutorialStepType, TutorialAttribute>> AttributeTable(TutorialStepType*,
                                                                                                  TutorialAttribute*);

} // namespace App::Tutorial
