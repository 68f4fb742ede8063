#pragma once
// Forms of a forms program: a form is loaded once, before it is first shown, and shown modally
// over its owner through the interaction service. A dialog that returns a result hides itself;
// its owner then reads the form's public fields and unloads it.

#include <QDialog>

class QPushButton;

namespace forms {

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* owner = nullptr);

    // Loads the form when it is not loaded yet, then runs it modally over `owner` (the form's
    // own parent when null) until it hides itself. The code is the interaction service's.
    int Show(QWidget* owner = nullptr);
    // Ends the modal run; the form and its fields stay for the owner to read.
    void Hide();
    bool Loaded() const { return m_loaded; }
    // The buttons that Enter and Escape press.
    void SetDefaultButton(QPushButton* button);
    void SetCancelButton(QPushButton* button);
    // Runs Form_Load once (Show does it; owners that set up a form before showing it may too).
    void Load();

protected:
    // The form's own set-up when it is loaded.
    virtual void Form_Load() {}
    // Escape and the window's close box end the run as the form's cancel button would.
    void reject() override;

private:
    bool m_loaded = false;
    QPushButton* m_cancel = nullptr;
};

}  // namespace forms
