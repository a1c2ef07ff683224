#pragma once
// The number forms the model files are written in. Every writer uses these, so a value looks
// the same in every file: fixed with 8 decimals ("%.8f"), general with 6 significant digits
// ("%g", the stream default) and scientific with 8 decimals ("%.8e").

#include <string>

void AppendFixed8(std::string& out, double value);
void AppendGeneral(std::string& out, double value);
void AppendScientific8(std::string& out, double value);
void AppendInt(std::string& out, long long value);

std::string FormatFixed8(double value);
// Fixed with the given number of decimals ("%.*f"), as the legend and tick values show them;
// the count is held to 0 ... 30.
std::string FormatFixed(double value, int decimals);
std::string FormatGeneral(double value);
std::string FormatScientific8(double value);
