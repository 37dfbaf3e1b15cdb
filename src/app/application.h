#pragma once

// Names the program (name, version, icon) for the desktop. Window titles stay exactly as the
// program sets them: no application name is appended to them.
void ConfigureApplication();
