/*
 * Turns run option and status codes into fixed display texts, and a run number into the text for
 * its starting point.
 */
#include "model/CaseInfo.h"

const char* RunOptionText(int option) {
  switch (option) {
    case 1:
      return "Run flow simulation from rest";
    case 2:
      return "Continue flow simulation";
    case 3:
      return "Run sediment simulation from flow result";
    case 4:
      return "Continue sediment simulation from sediment result";
    case 10:
      return "Bank erosion simulation from flow result";
    // Codes 5 to 9 end up here, as does 0, the option a new run starts with.
    default:
      return "NA";
  }
}

const char* RunStatusText(int status) {
  switch (status) {
    case 1:
      return "Running";
    case 2:
      return "Succeeded";
    case 3:
      return "Falied";
    default:
      return "Not Run/Failed";
  }
}

std::string FromRunText(int number) {
  return number < 1 ? std::string("Rest") : "Run-" + std::to_string(number);
}
