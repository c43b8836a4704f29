#pragma once

#include <QCache>
#include <QImage>
#include <QPageLayout>
#include <QWidget>

#include "CardSheet.h"

// The pages of a card job one below the other, as the card sheet draws them
// for the printer: each page is drawn only when it comes into view, and a
// few drawn pages are kept, so a job of thousands of cards shows its first
// sheet at once. Placed in a scroll area by the "Print cards..." dialog.
class SheetPreview : public QWidget {
    Q_OBJECT

public:
    explicit SheetPreview(QWidget *parent = nullptr);

    // The job to show; the card source must outlive the preview's use of it.
    void setJob(int cards, CardSheet::CardAt card, const SheetOptions &options,
                const QPageLayout &paper);

    int pageCount() const { return m_pages; }
    // Where a page lies in the widget; the page's paper fills it exactly.
    QRect pageRect(int page) const;
    // Screen pixels for each of the painter's 96-dpi pixels.
    qreal scale() const { return m_scale; }
    void setScale(qreal scale);
    // How many pages have been drawn since the job was set.
    int pagesDrawn() const { return m_pagesDrawn; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The page as the card sheet draws it at this scale, from the cache.
    const QImage &pageImage(int page);
    QSize pageSize() const;
    void relayout();

    CardSheet m_sheet;
    int m_cards = 0;
    CardSheet::CardAt m_card;
    SheetOptions m_options;
    QPageLayout m_page; // the job's own paper, as the target gets it
    int m_pages = 0;
    qreal m_scale = 0.5;
    int m_pagesDrawn = 0;
    QCache<int, QImage> m_drawn{8};
};
