#pragma once

// One amulet being made, without a window. It holds the inputs as typed (the
// person's name, day, month and year, and the partner's), the title, which is
// also the mode (composite exactly when it reads the composite title in the
// desktop's language), the sixteen box texts and "Added" of the square on
// show, and what that square was made from. Calculate and Insert run here,
// through the yantra core; the main window binds its boxes to it, and Copy,
// Export, How it works, the client book and the command line take the card and
// the book entry from it. Every change is signalled, then changed().

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "AmuletCheck.h"
#include "BookEntry.h"
#include "CardTexts.h"
#include "Yantra.h"
#include "YantraGroups.h"

class AmuletDocument : public QObject {
    Q_OBJECT

public:
    // The typed inputs, in the order the main window's boxes take them.
    enum class Input { Name, Day, Month, Year, PartnerName, PartnerDay, PartnerMonth, PartnerYear };
    static constexpr std::size_t InputCount = 8;

    struct Person {
        QString name, day, month, year;
        bool operator==(const Person &) const = default;
    };

    explicit AmuletDocument(QObject *parent = nullptr);

    // The mode titles in the desktop's language.
    static QString compositeTitle();
    static QString personalTitle();
    // What Print says of a square never made, and of one whose details
    // changed since.
    static QString notCalculatedMessage();
    static QString detailsChangedMessage();
    // What the name boxes and the customisation dialog's number box hold; the
    // command line keeps the same limits.
    static constexpr int MaximumNameLength = 100;
    static constexpr int MaximumBox4Length = 2;

    QString input(Input which) const { return m_inputs[std::size_t(which)]; }
    void setInput(Input which, const QString &text);
    Person person() const;
    Person partner() const;
    void setPerson(const Person &person);
    void setPartner(const Person &partner);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    bool isComposite() const { return m_title == compositeTitle(); }
    // The mode menu: puts the mode's title up and tells modeChosen().
    void chooseMode(bool composite);

    // The square on show as texts: box 1 to box 16, and "Added".
    const std::array<QString, 16> &boxes() const { return m_boxes; }
    QString added() const { return m_added; }
    bool hasSquare() const { return !m_boxes[0].isEmpty(); }
    // The boxes as numbers, when every one converts.
    std::optional<amuletta::BoxValues> boxValues() const;
    // Box 4 as Insert set it; empty when Calculate made the square on show.
    QString customisedBox4() const { return m_customisedBox4; }
    // The pass that made the square on show read the partner's inputs.
    bool isSquareFromCompositePass() const { return m_source && m_source->pass == Pass::Composite; }

    // Whether the square on show was made from the inputs, title and mode as
    // they read now. Print refuses a square that is not, and the window
    // draws it dimmed.
    bool isCurrent() const;
    // Print's message for a square that is not current; empty for one that is.
    QString printRefusal() const;

    // Calculate: the shared check in the window's order. Each pass computes
    // its whole square before anything is written, so a failing pass leaves
    // the square as it was before it (the personal square stays when only the
    // partner's part fails). The check names the first problem.
    amuletta::AmuletCheck calculate();
    // The customisation dialog's Insert: a new title and the square refilled
    // around the user's box 4 (boxes 1 to 3 kept, the personal step). A box 4
    // that is empty or does not convert changes nothing.
    amuletta::AmuletCheck insert(const QString &title, const QString &box4);
    // A title of one's own over the square on show, which stays current
    // where Insert's would.
    void retitle(const QString &title);
    // Reopening a kept entry: its mode, inputs, title and box 4, and its
    // square made again by Calculate and Insert. Returns Calculate's check;
    // showsSquareOf() then tells whether the square made is the one kept.
    amuletta::AmuletCheck load(const BookEntry &entry);
    bool showsSquareOf(const BookEntry &entry) const;

    // The date root and the joined date of the last square Calculate made.
    int32_t dateRoot() const { return m_dateRoot; }
    QString joinedDate() const { return m_joinedDate; }

    // The card Print sends: the square as shown, with the name, the
    // partner's name and the title.
    CardTexts card() const;
    // What the client book keeps of the card that goes out now; the caller
    // adds when, how and where.
    BookEntry entry() const;

signals:
    void inputChanged(AmuletDocument::Input which, const QString &text);
    void titleChanged(const QString &title);
    void modeChosen(bool composite);
    // The boxes and "Added".
    void squareChanged();
    void changed();

private:
    enum class Pass { Personal, Composite };
    // What the square on show was made from: the title, the pass that made
    // it (the composite pass also reads the partner's inputs) and the inputs.
    struct Source {
        QString title;
        Pass pass = Pass::Personal;
        Person person;
        std::optional<Person> partner;
        bool operator==(const Source &) const = default;
    };
    Source sourceNow(Pass pass) const;
    void showSquare(const amuletta::SquareTexts &square, const QString &customisedBox4 = {});
    void showCustomisedSquare(const QString &title, const amuletta::SquareTexts &square);
    amuletta::SquareTexts shownSquare() const;

    std::array<QString, InputCount> m_inputs;
    QString m_title = personalTitle();
    std::array<QString, 16> m_boxes;
    QString m_added;
    QString m_customisedBox4;
    std::optional<Source> m_source;
    int32_t m_dateRoot = 0;
    QString m_joinedDate;
    // The client of the entry opened last: an amulet made again for the same
    // people goes to them, also when another client shares their name and date.
    qint64 m_clientId = 0;
};
