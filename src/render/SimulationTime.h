#pragma once
// The text of the time line under the picture: a simulation time in seconds as days, hours,
// minutes and seconds.

#include <string>

// "Time = <d>(d): <h>(h): <m>(m): <s>(s)". Up to 60 s (and for a time that is not a finite
// number) days, hours and minutes are 0 and the seconds are the time itself. Beyond, minutes
// are counted first and carried into hours only past 60, hours into days only past 24: 3600 s
// reads 60 minutes and 86400 s 24 hours. Whole counts are 64-bit; seconds are written "%g".
void FormatSimulationTime(const double& seconds, std::string& text);
std::string FormatSimulationTime(double seconds);
