#pragma once
#include <string>

#include "engine/Enum.h"
#include "engine/ui/Selectable.h"

namespace engine {

VORREL_ENUM(InputContentType, int, Standard, IntegerNumber, DecimalNumber)

// A one-line text field. The content type tells the device's keyboard what may be typed (whole
// numbers: digits with a leading minus; decimal numbers: digits, a point and a minus); text set by
// code is kept as it is.
class InputField : public Selectable {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    InputContentType ContentType() const { return _contentType; }
    void SetContentType(InputContentType type) { _contentType = type; }

private:
    std::string _text;
    InputContentType _contentType = InputContentType::Standard;
};

} // namespace engine
