#include "start_up.h"

#include "layout.h"
#include "picture_store.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QThread>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <vector>

namespace window {

namespace {

// Enough for the longest pieces of work to run side by side. More threads only slow the
// toolkit's own start, which touches much fresh memory at the same time.
constexpr int kHelperThreads = 4;

// The picture controls shown at start, those of the largest files first, so that the
// longest decoding is never left for last.
std::vector<std::size_t> shownPicturesLargestFirst()
{
    std::vector<std::pair<qint64, std::size_t>> bySize;
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].kind == Kind::Picture && kLayout[i].visibleAtStart)
            bySize.emplace_back(-assets::pictureFileSize(*kLayout[i].picture), i);
    std::sort(bySize.begin(), bySize.end());
    std::vector<std::size_t> controls;
    for (const auto& [size, control] : bySize)
        controls.push_back(control);
    return controls;
}

// The first picture control hidden at start from `from` on, or the end of the layout.
std::size_t hiddenPictureFrom(std::size_t from)
{
    while (from < kLayout.size() && (kLayout[from].kind != Kind::Picture || kLayout[from].visibleAtStart))
        ++from;
    return from;
}

// Makes the hidden thumbnails' pictures one at a time, each when nothing else waits: it
// posts itself its next step below every other priority, the toolkit's repaints included,
// so that a click and its repaint go first.
class ThumbnailMaker final : public QObject {
public:
    ThumbnailMaker(QWidget& window, PictureCache& pictures, std::size_t first)
        : QObject(&window), window_(window), pictures_(pictures), control_(first)
    {
        postStep();
    }

    bool event(QEvent* event) override
    {
        if (event->type() != kStep)
            return QObject::event(event);
        pictures_.scaled(control_, window_.devicePixelRatioF());
        control_ = hiddenPictureFrom(control_ + 1);
        if (control_ < kLayout.size())
            postStep();
        else
            deleteLater();
        return true;
    }

private:
    static constexpr auto kStep = QEvent::User;

    void postStep() { QCoreApplication::postEvent(this, new QEvent(kStep), Qt::LowEventPriority - 1); }

    QWidget& window_;
    PictureCache& pictures_;
    std::size_t control_;
};

}  // namespace

StartUp::StartUp() : pool_(std::make_unique<QThreadPool>()), shownPictures_(shownPicturesLargestFirst())
{
    pool_->setMaxThreadCount(std::min(QThread::idealThreadCount(), kHelperThreads));
    // The toolkit's font database here is fontconfig's, and loading fontconfig's settings
    // is the longest step of the toolkit's start after connecting to the display; it needs
    // nothing of the toolkit, so it begins with the pictures.
    pool_->start([] { FcInit(); });
    for (std::size_t control : shownPictures_)
        pool_->start([id = *kLayout[control].picture] { assets::picture(id); });
}

StartUp::~StartUp()
{
    finish();
}

void StartUp::prepare(PictureCache& pictures, qreal devicePixelRatio, const FormAdapter& form, const LabelFonts& fonts)
{
    if (!pool_)
        return;
    // The toolkit's accessibility bridge opens the session bus when the first control with
    // a caption is made, and waits for it; opened here, the wait overlaps the rest.
    pool_->start([] { QDBusConnection::sessionBus(); });
    // A resizing starts only after every decoding queued before it has, so one that waits
    // for its picture waits for a thread that is decoding it.
    for (std::size_t control : shownPictures_)
        pool_->start([&pictures, control, devicePixelRatio] { pictures.scaled(control, devicePixelRatio); });
    // The toolkit keeps the fonts it has looked up for the thread that looked them up.
    for (std::size_t i = 0; i < kLayout.size(); ++i)
        if (kLayout[i].kind == Kind::Label)
            layOutLabel(kLayout[i], form.caption(i), fonts);
}

void StartUp::finish()
{
    pool_.reset();
}

void makeHiddenThumbnails(QWidget& window, PictureCache& pictures)
{
    if (const std::size_t first = hiddenPictureFrom(0); first < kLayout.size())
        new ThumbnailMaker(window, pictures, first);
}

}  // namespace window
