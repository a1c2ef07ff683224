#pragma once
// What the project road asks of the image commands (CImageCommands implements it): the
// background image shown, with its own messages.

#include <string>

class IBackgroundImageLoading {
 public:
  virtual ~IBackgroundImageLoading() = default;
  // The background image and its ".grm".
  virtual void LoadBackgroundImage(const std::string& path) = 0;
  virtual void OnFileImportBitmapImage() = 0;
};
