#pragma once

// Hands the option dialogs to the command receiver (Options > Menu Items and Options).
void ProvidePalettes();
