// Spelling: words underlined while typing, and the control's spell-check dialog.

#include "operations.h"
#include "view_marks.h"
#include "window.h"

#include "framework/interaction.h"
#include "ter/spell_hook.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSyntaxHighlighter>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>

namespace ter {

namespace {

const QRegularExpression& wordPattern() {
    static const QRegularExpression pattern(QStringLiteral("[\\p{L}\\p{M}']+"));
    return pattern;
}

class SpellHighlighter : public QSyntaxHighlighter {
public:
    explicit SpellHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

protected:
    void highlightBlock(const QString& text) override {
        TerSpeller* speller = GetTerSpeller();
        if (!speller) return;
        QTextCharFormat wrong;
        wrong.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        wrong.setUnderlineColor(Qt::red);
        for (auto it = wordPattern().globalMatch(text); it.hasNext();) {
            const auto match = it.next();
            if (!speller->isCorrect(match.captured())) {
                setFormat(static_cast<int>(match.capturedStart()),
                          static_cast<int>(match.capturedLength()), wrong);
            }
        }
    }
};

// Results of the dialog besides cancel.
enum SpellAnswer { kChange = 100, kIgnore, kIgnoreAll, kAdd };

int askWord(TerWindow& window, const QString& word, const QStringList& suggestions,
            QString* replacement) {
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("TerSpellDialog"));
    dialog.setWindowTitle(QStringLiteral("Ortografía"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("No se encuentra: ") + word, &dialog));
    auto* change = new QLineEdit(suggestions.value(0, word), &dialog);
    change->setObjectName(QStringLiteral("cambiarA"));
    auto* list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("sugerencias"));
    list->addItems(suggestions);
    QObject::connect(list, &QListWidget::currentTextChanged, change, &QLineEdit::setText);
    layout->addWidget(change);
    layout->addWidget(list);
    auto* buttons = new QHBoxLayout;
    const struct {
        QString text;
        int result;
    } kButtons[] = {{QStringLiteral("&Cambiar"), kChange},
                    {QStringLiteral("&Omitir"), kIgnore},
                    {window.message(MSG_SPELL_IGNORE_ALL), kIgnoreAll},
                    {window.message(MSG_SPELL_ADD), kAdd},
                    {QStringLiteral("Cancelar"), QDialog::Rejected}};
    for (const auto& entry : kButtons) {
        auto* button = new QPushButton(entry.text, &dialog);
        const int result = entry.result;
        QObject::connect(button, &QPushButton::clicked, &dialog,
                         [&dialog, result] { dialog.done(result); });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    const int answer = framework::InteractionService::runModal(dialog);
    *replacement = change->text();
    return answer;
}

// The host's text carries two "%d", as its own string table writes them.
QString withCounts(QString text, int first, int second) {
    for (int value : {first, second}) {
        const int at = text.indexOf(QLatin1String("%d"));
        if (at >= 0) text.replace(at, 2, QString::number(value));
    }
    return text;
}

}  // namespace

std::vector<QTextLayout::FormatRange> misspelledWords(const QTextDocument& document) {
    std::vector<QTextLayout::FormatRange> words;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!block.layout()) continue;
        for (QTextLayout::FormatRange range : block.layout()->formats()) {
            if (range.format.underlineStyle() != QTextCharFormat::SpellCheckUnderline) continue;
            range.start += block.position();
            words.push_back(range);
        }
    }
    return words;
}

void followLiveSpelling(const TerWindow& window, QTextDocument& document) {
    auto* existing = document.findChild<SpellHighlighter*>();
    // Underlined at once rather than when idle: the page view draws what the pass found.
    if (window.liveSpelling() && !existing) (new SpellHighlighter(&document))->rehighlight();
    if (!window.liveSpelling()) delete existing;
}

bool runSpellCheck(TerWindow& window) {
    TerSpeller* speller = GetTerSpeller();
    QTextDocument* document = window.document();
    QStringList ignored;
    int checked = 0;
    int wrong = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = wordPattern().globalMatch(block.text()); it.hasNext();) {
            const auto match = it.next();
            const QString word = match.captured();
            ++checked;
            if (!speller || speller->isCorrect(word) || ignored.contains(word)) continue;
            ++wrong;
            QTextCursor cursor(document);
            cursor.setPosition(block.position() + static_cast<int>(match.capturedStart()));
            cursor.setPosition(cursor.position() + static_cast<int>(match.capturedLength()),
                               QTextCursor::KeepAnchor);
            window.setCursor(cursor);
            QString replacement;
            switch (askWord(window, word, speller->suggestions(word), &replacement)) {
                case kChange:
                    if (!replacement.isEmpty() && window.editable() &&
                        !window.selectionTouchesProtected(cursor)) {
                        window.insertPlainText(cursor, replacement);
                        it = wordPattern().globalMatch(block.text(),
                                                       cursor.position() - block.position());
                    }
                    break;
                case kIgnoreAll:
                    ignored << word;
                    break;
                case kAdd:
                    speller->addToUserDictionary(word);
                    break;
                case kIgnore:
                    break;
                default:
                    return true;  // cancelled: no summary
            }
        }
    }
    framework::AfxMessageBox(window.message(MSG_SPELL_DONE) + QStringLiteral("\n") +
                                 withCounts(window.message(MSG_SPELL_COUNTS), checked, wrong),
                             framework::MB_OK | framework::MB_ICONINFORMATION);
    return true;
}

}  // namespace ter
