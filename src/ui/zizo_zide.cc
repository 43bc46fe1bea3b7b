#include "ui/zizo_zide.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "edit/image_summary.h"
#include "edit/save_report.h"
#include "edit/species_names.h"
#include "edit/starter_file.h"
#include "game/facts/species.h"
#include "patch/patch_file.h"
#include "ui/app_info.h"
#include "ui/frmabout.h"
#include "ui/message_box.h"
#include "ui/picture_pixmap.h"
#include "ui/status_accessible.h"
#include "ui/twips.h"

namespace tavirn {

namespace {

// The client area below the menu bar, 5775 x 3240 twips.
constexpr int kClientWidth = 5775;
constexpr int kClientHeight = 3240;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromCore(const char* text) { return QString::fromUtf8(text); }

std::string FileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

}  // namespace

ZizoZide::ZizoZide(QWidget* parent) : QMainWindow(parent) {
  setObjectName("ZizoZide");
  setWindowTitle("Tavirn v1.0");
  ApplyWindowIcon(this);
  setAcceptDrops(true);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  UpdateStatus();
  FitStatusLine();
  Text1->setFocus();
}

void ZizoZide::CreateControls() {
  // Below the menu bar: the form at its fixed size, then the status line.
  Form = new QWidget(this);
  Form->setObjectName("Form");
  setCentralWidget(Form);
  Client = new QWidget(Form);
  Client->setObjectName("Client");
  Client->setGeometry(TwipsRect(0, 0, kClientWidth, kClientHeight));
  ApplyFormFont(Client);

  Frame1 = CreateFrame("Frame1", SlotCaption(0).c_str(), 120);
  Label1 = CreateLabel(Frame1, "Label1", "Hex #", TwipsRect(120, 360, 735, 255));
  Text1 = CreateField(Frame1, "Text1", TwipsRect(840, 240, 615, 285));
  Label2 = CreateLabel(Frame1, "Label2", "Level", TwipsRect(120, 840, 735, 255));
  Text2 = CreateField(Frame1, "Text2", TwipsRect(840, 720, 615, 285));
  Picture1 = CreatePicture(Frame1, "Picture1", ":/picture1.png", "Cyndaquil");
  SpeciesName1 = CreateSpeciesName(Frame1, "SpeciesName1");

  Frame2 = CreateFrame("Frame2", SlotCaption(1).c_str(), 2040);
  Label3 = CreateLabel(Frame2, "Label3", "Hex #", TwipsRect(120, 360, 735, 255));
  Text3 = CreateField(Frame2, "Text3", TwipsRect(960, 240, 615, 285));
  Label4 = CreateLabel(Frame2, "Label4", "Level", TwipsRect(120, 840, 735, 255));
  Text4 = CreateField(Frame2, "Text4", TwipsRect(960, 840, 615, 285));
  Picture2 = CreatePicture(Frame2, "Picture2", ":/picture2.png", "Totodile");
  SpeciesName2 = CreateSpeciesName(Frame2, "SpeciesName2");

  Frame3 = CreateFrame("Frame3", SlotCaption(2).c_str(), 3960);
  Label8 = CreateLabel(Frame3, "Label8", "Hex #", TwipsRect(120, 360, 735, 255));
  Text5 = CreateField(Frame3, "Text5", TwipsRect(960, 240, 615, 285));
  Label7 = CreateLabel(Frame3, "Label7", "Level", TwipsRect(120, 840, 735, 255));
  Text6 = CreateField(Frame3, "Text6", TwipsRect(960, 840, 615, 285));
  Picture3 = CreatePicture(Frame3, "Picture3", ":/picture3.png", "Chikorita");
  SpeciesName3 = CreateSpeciesName(Frame3, "SpeciesName3");

  Command1 = CreateButton("Command1", "Save!", 480);
  Command2 = CreateButton("Command2", "Cancel", 2400);
  Command3 = CreateButton("Command3", "Exit", 4320);
  connect(Command1, &QPushButton::clicked, this, &ZizoZide::Save);
  // Cancel has no action: there is nothing to cancel between commands.
  connect(Command3, &QPushButton::clicked, this, &ZizoZide::close);

  species_fields_ = {Text1, Text3, Text5};
  level_fields_ = {Text2, Text4, Text6};
  species_names_ = {SpeciesName1, SpeciesName2, SpeciesName3};
  pictures_ = {Picture1, Picture2, Picture3};
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // Each field named on its own, since a screen reader does not say the
    // frame's caption with it.
    const QString caption = QString::fromStdString(SlotCaption(i));
    species_fields_[i]->setAccessibleName(caption + " species (hexadecimal)");
    level_fields_[i]->setAccessibleName(caption + " level");
    connect(species_fields_[i], &QLineEdit::textChanged, this, [this, i] { ShowPicture(i); });
  }

  StatusLine = new QLabel(Form);
  StatusLine->setObjectName("StatusLine");
  StatusLine->setWordWrap(true);
  StatusLine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  StatusLine->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  StatusLine->setMargin(3);
  ApplyFormFont(StatusLine);
  MarkAsStatusLine(StatusLine);
}

QFileDialog* ZizoZide::OpenDialog() {
  // Made on the first Load, not with the window: a file dialog costs memory
  // and start-up time that a window shown for one quick edit never needs.
  if (CommonDialog1 == nullptr) {
    CommonDialog1 = new QFileDialog(this);
    CommonDialog1->setObjectName("CommonDialog1");
    CommonDialog1->setFileMode(QFileDialog::ExistingFile);
  }
  return CommonDialog1;
}

QFileDialog* ZizoZide::PatchDialog() {
  if (PatchDialog1 == nullptr) {
    PatchDialog1 = new QFileDialog(this, "Save as Patch");
    PatchDialog1->setObjectName("PatchDialog1");
    PatchDialog1->setAcceptMode(QFileDialog::AcceptSave);
    PatchDialog1->setNameFilters({"BPS patch (*.bps)", "IPS patch (*.ips)"});
    PatchDialog1->setDefaultSuffix("bps");
    // A name typed without an extension gets the one of the format chosen.
    connect(PatchDialog1, &QFileDialog::filterSelected, this, [this](const QString& filter) {
      PatchDialog1->setDefaultSuffix(filter.contains("*.ips") ? "ips" : "bps");
    });
  }
  return PatchDialog1;
}

void ZizoZide::CreateMenus() {
  MenuFile = menuBar()->addMenu("&File");
  MenuFile->setObjectName("MenuFile");
  MenuFileLoad = MenuFile->addAction("&Load", this, &ZizoZide::Load);
  MenuFileLoad->setObjectName("MenuFileLoad");
  MenuFileSavePatch = MenuFile->addAction("Save as pa&tch…", this, &ZizoZide::SavePatch);
  MenuFileSavePatch->setObjectName("MenuFileSavePatch");
  MenuFileSavePatch->setEnabled(false);  // Until an image is loaded.
  MenuFileUpdateLab = MenuFile->addAction("Also update the lab's &picture, cry and name");
  MenuFileUpdateLab->setObjectName("MenuFileUpdateLab");
  MenuFileUpdateLab->setCheckable(true);
  MenuFileUpdateLab->setEnabled(false);  // Until an image whose scripts are found is loaded.
  MenuFileUpdateLab->setToolTip("Available once a Gold, Silver or Crystal image is loaded");
  MenuFileUpdateRival = MenuFile->addAction("Also update the &rival's team");
  MenuFileUpdateRival->setObjectName("MenuFileUpdateRival");
  MenuFileUpdateRival->setCheckable(true);
  MenuFileUpdateRival->setEnabled(false);  // Until an image whose rival's team is found is loaded.
  MenuFileUpdateRival->setToolTip(QString::fromStdString(RivalUnavailableText(nullptr)));
  MenuFileExit = MenuFile->addAction("E&xit", this, &ZizoZide::close);
  MenuFileExit->setObjectName("MenuFileExit");
  MenuFile->setToolTipsVisible(true);

  // An item on the menu bar itself, acting when chosen, with no menu.
  MenuAbout = menuBar()->addAction("About", this, &ZizoZide::ShowAbout);
  MenuAbout->setObjectName("MenuAbout");
}

void ZizoZide::SetTabOrder() {
  QWidget* order[] = {Text1, Text2, Command1, Command2, Text6, Text5, Text3, Text4, Command3};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

QGroupBox* ZizoZide::CreateFrame(const char* name, const char* caption, int left) {
  auto* frame = new QGroupBox(QString::fromUtf8(caption), Client);
  frame->setObjectName(name);
  frame->setGeometry(TwipsRect(left, 120, 1695, 2415));
  return frame;
}

QLabel* ZizoZide::CreateLabel(QWidget* frame, const char* name, const char* caption,
                              QRect geometry) {
  auto* label = new QLabel(caption, frame);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QLineEdit* ZizoZide::CreateField(QWidget* frame, const char* name, QRect geometry) {
  // Any text may be typed; only the save judges it.
  auto* field = new QLineEdit(frame);
  field->setObjectName(name);
  field->setGeometry(geometry);
  // A file dropped on a field loads it, like one dropped anywhere else.
  field->setAcceptDrops(false);
  connect(field, &QLineEdit::textChanged, this, &ZizoZide::FieldEdited);
  return field;
}

QLabel* ZizoZide::CreatePicture(QWidget* frame, const char* name, const char* resource,
                                const char* drawn) {
  // Drawn at its own 50 x 50 size from the top left corner; the 49-pixel box
  // cuts off the right and bottom edges.
  auto* picture = new QLabel(frame);
  picture->setObjectName(name);
  picture->setGeometry(TwipsRect(480, 1320, 735, 735));
  picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  picture->setPixmap(QPixmap(resource));
  picture->setAccessibleName(drawn);
  return picture;
}

QLabel* ZizoZide::CreateSpeciesName(QWidget* frame, const char* name) {
  auto* label = new QLabel(frame);
  label->setObjectName(name);
  label->setGeometry(TwipsRect(120, 2100, 1455, 255));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QPushButton* ZizoZide::CreateButton(const char* name, const char* caption, int left) {
  auto* button = new QPushButton(caption, Client);
  button->setObjectName(name);
  button->setGeometry(TwipsRect(left, 2760, 855, 375));
  // No button answers Enter or Escape.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

void ZizoZide::CenterOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

bool ZizoZide::LoadFile(const QString& path) {
  ImageSummary summary;
  try {
    summary = InspectImage(LocalPath(path));
  } catch (const StarterError& e) {
    ShowMessage(this, FromCore(e.what()));
    return false;
  }
  CurrentFile = path;
  names_ = summary.names;
  pictures_of_image_ = FrontPictures(LocalPath(path), summary.pictures);
  ShowTexts(summary.starters);
  // Also for fields whose text the load left as it was: their pictures
  // now come from this image.
  for (std::size_t i = 0; i < kSlotCount; ++i) ShowPicture(i);
  UpdateSpeciesNames();  // Their names too, in this image's language.
  stored_texts_ = summary.starters;
  status_.file_name = QFileInfo(path).fileName().toStdString();
  ShowImageFacts(summary);
  return true;
}

void ZizoZide::ShowImageFacts(const ImageSummary& summary) {
  places_ = summary.places;
  status_.header = summary.header;
  status_.language = summary.language;
  status_.places = summary.places;
  status_.lab_notes = LabDisagreements(summary.lab);
  const bool lab = summary.places.found();
  MenuFileSavePatch->setEnabled(true);
  MenuFileUpdateLab->setEnabled(lab);
  if (!lab) MenuFileUpdateLab->setChecked(false);
  MenuFileUpdateLab->setToolTip(lab ? QString() : QString::fromStdString(LabUnavailableText()));
  const bool rival = summary.places.found() && summary.places.rival.found;
  MenuFileUpdateRival->setEnabled(rival);
  if (!rival) MenuFileUpdateRival->setChecked(false);
  MenuFileUpdateRival->setToolTip(
      rival ? QString() : QString::fromStdString(RivalUnavailableText(&summary.places)));
  UpdateStatus();
  FitStatusLine();
}

void ZizoZide::OpenAtStart(const QStringList& files) {
  if (files.isEmpty()) return;
  status_.ignored_files = static_cast<int>(files.size()) - 1;
  UpdateStatus();
  FitStatusLine();
  LoadFile(files.first());
}

void ZizoZide::Load() {
  // Cancelling the dialog changes nothing: the edits and the loaded file stay.
  QFileDialog* dialog = OpenDialog();
  if (dialog->exec() != QDialog::Accepted) return;
  const QStringList files = dialog->selectedFiles();
  if (!files.isEmpty() && !files.first().isEmpty()) LoadFile(files.first());
}

std::optional<SaveOptions> ZizoZide::PrepareSave(const StarterTexts& texts, bool patch) {
  // The texts come first: there is no point asking about an image for a
  // save that would be refused anyway. But an image that cannot be changed
  // is refused whatever they say.
  try {
    CheckChangeable(LocalPath(CurrentFile), places_);
    ParseStarterTexts(texts, places_.numbers());
  } catch (const StarterError& e) {
    ShowSaveError(e);
    return std::nullopt;
  }
  SaveOptions options;
  options.update_lab = MenuFileUpdateLab->isEnabled() && MenuFileUpdateLab->isChecked();
  options.update_rival = MenuFileUpdateRival->isEnabled() && MenuFileUpdateRival->isChecked();
  if (!places_.found()) {
    if (!ConfirmWriteWhereNotFound(patch)) return std::nullopt;
    options.write_when_not_found = true;
  }
  return options;
}

void ZizoZide::Save() {
  if (CurrentFile.isEmpty()) return;
  const StarterTexts texts = CurrentTexts();
  const std::optional<SaveOptions> prepared = PrepareSave(texts, /*patch=*/false);
  if (!prepared) return;
  const SaveOptions options = *prepared;
  std::size_t written = 0;
  try {
    written = SaveStarters(LocalPath(CurrentFile), texts, places_, options);
  } catch (const StarterError& e) {
    ShowSaveError(e);
    return;
  }
  stored_texts_ = texts;
  // What the lab shows may have changed with the save; the file says.
  try {
    ShowImageFacts(InspectImage(LocalPath(CurrentFile)));
  } catch (const StarterError&) {
    UpdateStatus();  // The save itself succeeded; keep what was known.
  }
  ShowMessage(this, FromCore(SaveReport(FileName(CurrentFile), written, options,
                                        ParseStarterTexts(texts, places_.numbers()), places_)
                                 .c_str()));
}

void ZizoZide::SavePatch() {
  if (CurrentFile.isEmpty()) return;
  const StarterTexts texts = CurrentTexts();
  const std::optional<SaveOptions> options = PrepareSave(texts, /*patch=*/true);
  if (!options) return;

  QFileDialog* dialog = PatchDialog();
  const QFileInfo image(CurrentFile);
  dialog->setDirectory(image.absolutePath());
  dialog->selectFile(image.completeBaseName() + "." + dialog->defaultSuffix());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const QString patch = dialog->selectedFiles().first();
  std::size_t changed = 0;
  try {
    changed = SaveStarterPatch(LocalPath(CurrentFile), texts, places_, *options, LocalPath(patch));
  } catch (const StarterError& e) {
    ShowSaveError(e);
    return;
  }
  ShowMessage(this, FromCore(PatchReport(FileName(patch), FileName(CurrentFile), changed, *options,
                                         ParseStarterTexts(texts, places_.numbers()), places_)
                                 .c_str()));
}

bool ZizoZide::ConfirmWriteWhereNotFound(bool patch) {
  return AskQuestion(this, FromCore(NotFoundQuestion(FileName(CurrentFile), patch).c_str()),
                     FromCore(kWriteAnyway));
}

void ZizoZide::ShowSaveError(const StarterError& error) {
  if (error.fields().empty()) {
    ShowMessage(this, FromCore(error.what()));
    return;
  }
  ShowMessage(this, FromCore(FieldsRefusal(error.what()).c_str()));
  FocusField(error.fields().front());
}

void ZizoZide::ShowAbout() {
  // Built afresh for every showing, so edits to the note do not survive.
  frmabout dialog(this);
  dialog.exec();
}

void ZizoZide::FieldEdited() {
  UpdateSpeciesNames();
  UpdateStatus();
}

StarterTexts ZizoZide::CurrentTexts() const {
  StarterTexts texts;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.slots[i].species = species_fields_[i]->text().toStdString();
    texts.slots[i].level = level_fields_[i]->text().toStdString();
  }
  return texts;
}

void ZizoZide::ShowTexts(const StarterTexts& texts) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    species_fields_[i]->setText(QString::fromStdString(texts.slots[i].species));
    level_fields_[i]->setText(QString::fromStdString(texts.slots[i].level));
  }
}

void ZizoZide::FocusField(const FieldRef& field) {
  QLineEdit* edit =
      field.kind == FieldKind::kSpecies ? species_fields_[field.slot] : level_fields_[field.slot];
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

void ZizoZide::UpdateSpeciesNames() {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    SpeciesNote note = DescribeSpeciesText(species_fields_[i]->text().toStdString(), names_);
    bool problem = note.kind == SpeciesNote::Kind::kInvalid;
    QLabel* label = species_names_[i];
    label->setText(QString::fromStdString(note.text));
    label->setProperty("problem", problem);
    label->setStyleSheet(problem ? "color: #b3261e;" : "");
    FitSpeciesName(label);
  }
}

void ZizoZide::FitSpeciesName(QLabel* label) {
  // A name with its English one beside it ("ヒノアラシ / Cyndaquil") may be
  // wider than the frame: smaller letters then, never a clipped name.
  QFont font = Client->font();
  const int room = label->width() - 4;
  const int wide = QFontMetrics(font).horizontalAdvance(label->text());
  const int pixels = font.pixelSize();  // The form's letters are sized in pixels.
  if (wide > room && pixels > 0) font.setPixelSize(std::max(pixels * room / wide, pixels * 3 / 5));
  label->setFont(font);
}

void ZizoZide::ShowPicture(std::size_t slot) {
  // The drawings stay until an image is loaded; from then on each slot shows
  // the species typed as the image draws it, or nothing.
  if (CurrentFile.isEmpty()) return;
  QLabel* box = pictures_[slot];
  const std::optional<Species> species =
      ParseSpecies(species_fields_[slot]->text().toStdString(), names_.numbers());
  const FrontPicture* front =
      species ? pictures_of_image_.Get(*species, places_.FormByte(slot)) : nullptr;
  if (front == nullptr) {
    box->clear();
    box->setAccessibleName(QString::fromStdString(SlotCaption(slot)) + ": no picture");
    return;
  }
  box->setAlignment(Qt::AlignCenter);
  box->setPixmap(PicturePixmap(*front, box->size(), box->devicePixelRatioF()));
  box->setAccessibleName(QString::fromUtf8(names_.Name(*species)));
}

void ZizoZide::UpdateStatus() {
  status_.unsaved = stored_texts_.has_value() && CurrentTexts() != *stored_texts_;
  const QString text = StatusLineText(status_);
  if (text == StatusLine->text()) return;
  StatusLine->setText(text);
  AnnounceStatusChange(StatusLine);
}

void ZizoZide::FitStatusLine() {
  // Tall enough for the text with "unsaved changes" added, so typing never
  // changes the window's size; only loading another image may. The form
  // above keeps its place and the window has a fixed size.
  StatusFacts edited = status_;
  edited.unsaved = !edited.file_name.empty();
  // Placed by hand rather than by a layout, so the sizes are known at once.
  StatusLine->setGeometry(0, Client->height(), Client->width(), 100);
  QRect room = StatusLine->contentsRect();
  room.adjust(StatusLine->margin(), 0, -StatusLine->margin(), 0);
  QRect needed = StatusLine->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                        Qt::TextWordWrap, StatusLineText(edited));
  int height = needed.height() + StatusLine->height() - room.height() + 2 * StatusLine->margin();
  StatusLine->setGeometry(0, Client->height(), Client->width(), height);
  Form->setFixedSize(Client->width(), Client->height() + height);
  layout()->invalidate();
  setFixedSize(sizeHint());
}

void ZizoZide::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void ZizoZide::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  LoadFile(urls.first().toLocalFile());
}

}  // namespace tavirn
