#pragma once
// Start-up of the program.

// The OpenGL format of every window: a compatibility context, so display lists and the fixed
// pipeline are there. Must run before the application object exists.
void ConfigureOpenGLFormat();

// Numbers are read and written in the C locale whatever the user's locale is.
void UseCNumericLocale();

int RunApplication(int argc, char* argv[]);
