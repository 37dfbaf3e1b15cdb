#pragma once

#include "wizards/insertviaclipboard.h"

#include <QDialog>
#include <QRgb>

#include <array>

class QLabel;
class QLineEdit;
class QSlider;
class QStackedWidget;

// A swatch of the basic colours: what it shows, and the value and colour text a click on it
// puts in the boxes; all three are the one colour it inserts.
struct ColorSwatch {
    int index; // Label13's index: 0 to 15, 17 and 18
    QRgb shown;
    int packed;       // red + 256 * green + 65536 * blue
    const char *text; // six hexadecimal digits, red first
    const char *name; // what it stands for, for screen readers
};
extern const std::array<ColorSwatch, 18> kColorSwatches;

// Two upper-case hexadecimal digits ("00", "0A", "FF").
QString ColorPart(int value);

// The colour wizard: a start panel, the eighteen basic colours, and three sliders that mix a
// colour; "#" and six hexadecimal digits go into the active document through the clipboard.
class ColourWizard : public QDialog
{
    Q_OBJECT
public:
    // target is asked for at the moment the user confirms: the active document, or nothing.
    explicit ColourWizard(std::function<TextTarget()> target, QWidget *parent = nullptr);

private:
    QWidget *buildStart();
    QWidget *buildBasic();
    QWidget *buildCustom();
    void swatchClicked(const ColorSwatch &swatch);
    void partChanged(QLabel *part, int value);
    void UpdateColorSample();
    void insert(const QString &digits);

    std::function<TextTarget()> m_target;
    QStackedWidget *m_panels;
    QLineEdit *m_text6 = nullptr;
    QLineEdit *m_text7 = nullptr;
    QSlider *m_red = nullptr;
    QSlider *m_green = nullptr;
    QSlider *m_blue = nullptr;
    QLineEdit *m_sample = nullptr;
    QLineEdit *m_text2 = nullptr;
    QLabel *m_redPart = nullptr;
    QLabel *m_greenPart = nullptr;
    QLabel *m_bluePart = nullptr;
};
