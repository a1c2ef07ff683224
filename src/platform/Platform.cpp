/*
 * Puts plain functions in front of the desktop services, so that callers need not test for a
 * missing one. Each looks up its service through the global pointer at the time of the call, and
 * falls back to a declining answer, an empty result or no action when the platform or that service
 * is null.
 */
#include "platform/Platform.h"

CPlatform* g_pPlatform = nullptr;

namespace {

MessageAnswer CautiousAnswer(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
    case MessageButtons::YesNoCancel:
      return MessageAnswer::Cancel;
    case MessageButtons::YesNo:
      return MessageAnswer::No;
  }
  // Reached only by a value outside the enumeration, since each enumerator returns above.
  return MessageAnswer::Cancel;
}

}  // namespace

MessageAnswer ShowMessage(const std::string& text, const std::string& caption,
                          MessageButtons buttons, MessageIcon icon) {
  if (g_pPlatform == nullptr || g_pPlatform->messageBoxes == nullptr)
    return CautiousAnswer(buttons);
  return g_pPlatform->messageBoxes->Show(text, caption, buttons, icon);
}

void ShowError(const std::string& text, const std::string& caption) {
  ShowMessage(text, caption, MessageButtons::Ok, MessageIcon::Exclamation);
}

// Without message boxes the fallback answer is No, so this returns false and the caller does not
// go ahead.
bool AskYesNo(const std::string& text, const std::string& caption) {
  return ShowMessage(text, caption, MessageButtons::YesNo, MessageIcon::Question) ==
         MessageAnswer::Yes;
}

std::optional<std::string> AskOpenFileName(const FileDialogRequest& request) {
  if (g_pPlatform == nullptr || g_pPlatform->fileDialogs == nullptr) return std::nullopt;
  return g_pPlatform->fileDialogs->OpenFile(request);
}

std::optional<std::string> AskSaveFileName(const FileDialogRequest& request) {
  if (g_pPlatform == nullptr || g_pPlatform->fileDialogs == nullptr) return std::nullopt;
  return g_pPlatform->fileDialogs->SaveFile(request);
}

std::optional<int> AskColour(int initial) {
  // An empty result covers both a missing service and a cancelled dialog, so callers cannot tell
  // them apart.
  if (g_pPlatform == nullptr || g_pPlatform->colourDialogs == nullptr) return std::nullopt;
  return g_pPlatform->colourDialogs->ChooseColour(initial);
}

bool StartProgram(const ProcessRequest& request) {
  if (g_pPlatform == nullptr || g_pPlatform->processes == nullptr) return false;
  return g_pPlatform->processes->Start(request);
}

void NoteFileOpened(const std::string& path) {
  // Having no listener is normal, and the call then does nothing.
  if (g_pPlatform != nullptr && g_pPlatform->fileOpens != nullptr)
    g_pPlatform->fileOpens->Opened(path);
}
