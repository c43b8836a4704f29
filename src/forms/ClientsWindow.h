#pragma once

// The Clients window (Options > Clients..., Ctrl+L): the client book as a
// list, newest first, with a search box that filters as the user types.
// Open (Enter or a double-click) puts an entry back into the main window,
// which then prints the same page again; Delete removes entries for good
// after a confirmation; Export and Import write and read CSV. Made on first
// use and then only hidden, like the program's other windows.

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QWidget>

#include <functional>
#include <memory>

#include "BookModel.h"
#include "ClientBook.h"

class TForm1;

class ClientsWindow : public QWidget {
    Q_OBJECT

public:
    // Opens the book: throws BookError when it cannot be used.
    ClientsWindow(TForm1 &main, std::shared_ptr<ClientBook> book);
    ~ClientsWindow() override;

    QLineEdit *searchBox = nullptr;
    QTableView *list = nullptr;
    QPushButton *openButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *importButton = nullptr;
    QPushButton *closeButton = nullptr;

    BookModel *model() const { return m_model.get(); }

    void openSelected();
    void deleteSelected();
    void exportEntries();
    void importEntries();
    // Shows the book as it is now, after an entry was added elsewhere.
    void refresh();

    // Export and Import ask for the file through these (an empty answer
    // cancels); tests answer in place of the dialogs.
    using FileDialog = std::function<QString(const QString &proposedPath)>;
    void setExportDialog(FileDialog dialog) { m_exportDialog = std::move(dialog); }
    void setImportDialog(FileDialog dialog) { m_importDialog = std::move(dialog); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QList<qint64> selectedIds() const;
    QString rememberedFolder() const;
    void rememberFolder(const QString &fileName) const;

    TForm1 &m_main;
    // Declared before the model, so that the model's query is gone before
    // the book's connection closes.
    std::shared_ptr<ClientBook> m_book;
    std::unique_ptr<BookModel> m_model;
    FileDialog m_exportDialog;
    FileDialog m_importDialog;
};
