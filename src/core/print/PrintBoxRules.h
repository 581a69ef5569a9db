#pragma once

#include "core/print/PrintSettings.h"

#include <QChar>
#include <QString>

#include <optional>

// Input rules of the print settings dialog's text boxes, and which controls are enabled.
namespace PrintBoxRules {

enum class Box
{
    Title,
    Year,
    Month,
    Day,
    FreeText,
    TopMargin,
    Margin,
    Copies,
    SpareRows,
    FixedStrings,
};

// Boxes that take digits only; they are normalised when they lose the focus.
bool isNumeric(Box box);

// Whether a typed character reaches the box. Enter (character 13) is swallowed everywhere but in
// the free text and the fixed strings; numeric boxes take only "0123456789" and backspace (8).
// Pasted text does not pass here; textOnLeave() puts it right.
bool acceptsTyped(Box box, QChar character);

// Where Enter moves the focus; nullopt when it stays (and for the multi-line boxes, where Enter
// starts a new line).
std::optional<Box> enterTarget(Box box, const PrintSettings &settings);

// The box's text once it loses the focus: numeric boxes are normalised, and copies of 0 or less
// become "1". Other boxes keep their text.
QString textOnLeave(Box box, const QString &text);

// Single-line boxes select their whole text when they get the focus.
bool selectsAllOnFocus(Box box);

// Controls enabled by the check boxes; extra line spacing and fixed strings exclude each other.
struct Enabling
{
    bool title = true;
    bool date = true;
    bool freeText = false;
    bool fixedStrings = true;
    bool lineSpacing = false;

    friend bool operator==(const Enabling &, const Enabling &) = default;
};
Enabling enabling(const PrintSettings &settings);

} // namespace PrintBoxRules
