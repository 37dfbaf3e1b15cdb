#pragma once

class QWidget;

// Centres a window on its screen unless it is minimised or maximised.
void CenterForm(QWidget *window);
