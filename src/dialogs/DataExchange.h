#pragma once
// Reading an edit back the way the dialogs' data exchange does, with the framework's own texts
// for what it refuses. The pages show the message (caption "QOVA_GUI", exclamation icon), put
// the focus back into the edit and stay where they are.

#include <optional>
#include <string>

// The refusal of one edit; empty when the text was taken.
struct ExchangeFailure {
  std::string message;
};

// What an edit shows of a value, as the data exchange writes it: a double with the 15
// significant digits it keeps, a float with 6.
std::string EditText(double value);
std::string EditText(float value);
std::string EditText(int value);

// Whole numbers with an optional sign and surrounding blanks; anything else is refused with
// "Please enter an integer.".
std::optional<ExchangeFailure> ReadInteger(const std::string& text, int& value);
// Numbers in the C locale's form; anything else is refused with "Please enter a number.".
std::optional<ExchangeFailure> ReadNumber(const std::string& text, double& value);
// Whether the text, though no number yet, becomes one as the user goes on typing: nothing but
// blanks, a sign, a point, or a number whose exponent has no digits yet ("", "-", ".", "2e",
// "2e-"). A number itself is not such a text.
bool IsNumberBeingTyped(const std::string& text);
// "Please enter an integer between 2 and 100." for a value outside the bounds (both included).
std::optional<ExchangeFailure> CheckIntegerRange(int value, int minimum, int maximum);
// "Please enter a number between 0 and 1.", the bounds in the shortest exact form.
std::optional<ExchangeFailure> CheckNumberRange(double value, double minimum, double maximum);
