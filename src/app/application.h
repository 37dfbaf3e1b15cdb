#pragma once

// Names the program (name, version, icon) for the desktop. Window titles stay exactly as the
// program sets them: no application name is appended to them.
void ConfigureApplication();

class MainFrame;

// Closes the frame, asking about changed documents as its close box does, when the session
// asks the program to end (shutdown, logout, a closed terminal).
void CloseOnTermination(MainFrame &frame);
