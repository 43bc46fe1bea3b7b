#include "ui/main_window.h"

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
#include "edit/item_lookup.h"
#include "edit/offered_options.h"
#include "edit/save_report.h"
#include "edit/species_lookup.h"
#include "edit/species_names.h"
#include "edit/starter_file.h"
#include "edit/starter_save.h"
#include "edit/suggestions.h"
#include "game/facts/species.h"
#include "patch/patch_file.h"
#include "ui/about_dialog.h"
#include "ui/app_info.h"
#include "ui/message_box.h"
#include "ui/number_completer.h"
#include "ui/picture_pixmap.h"
#include "ui/status_accessible.h"
#include "ui/twips.h"
#include "words/access_key.h"
#include "words/catalog.h"

namespace tavirn {

namespace {

// The client area below the menu bar, 5775 x 3960 twips: each frame holds
// a species, a level and a held item, the item's name, the picture and the
// species' name; the buttons stand below.
constexpr int kClientWidth = 5775;
constexpr int kClientHeight = 3960;
constexpr int kFrameHeight = 3195;
constexpr int kButtonsTop = 3480;

std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FromCore(const char* text) { return QString::fromUtf8(text); }

std::string FileName(const QString& path) { return QFileInfo(path).fileName().toStdString(); }

}  // namespace

// Where each slot's controls stand in its frame, in twips, and the names
// of the form's objects: the second and third frames set their fields a
// little further right, and the third names its labels 8 and 7.
struct SlotForm {
  int left;        // The frame's, in the client area.
  int field_left;  // Both fields'.
  int level_top;   // The level field's.
  const char* frame;
  const char* species_label;
  const char* species_field;
  const char* level_label;
  const char* level_field;
  const char* item_label;
  const char* item_field;
  const char* item_name;
  const char* picture;
  const char* name;
  const char* drawing;  // Shown until an image is loaded,
  const char* drawn;    // and what it shows.
};

namespace {

constexpr SlotForm kSlotForms[kSlotCount] = {
    {120, 840, 720, "Frame1", "Label1", "Text1", "Label2", "Text2", "Label9", "Text7", "ItemName1",
     "Picture1", "SpeciesName1", ":/picture1.png", "Cyndaquil"},
    {2040, 960, 840, "Frame2", "Label3", "Text3", "Label4", "Text4", "Label10", "Text8",
     "ItemName2", "Picture2", "SpeciesName2", ":/picture2.png", "Totodile"},
    {3960, 960, 840, "Frame3", "Label8", "Text5", "Label7", "Text6", "Label11", "Text9",
     "ItemName3", "Picture3", "SpeciesName3", ":/picture3.png", "Chikorita"},
};

}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName("ZizoZide");
  setWindowTitle(kWindowTitle);
  ApplyWindowIcon(this);
  setAcceptDrops(true);
  CreateControls();
  CreateMenus();
  SetTabOrder();
  UpdateStatus();
  FitStatusLine();
  slots_[0].species->setFocus();
}

void MainWindow::CreateControls() {
  // Below the menu bar: the form at its fixed size, then the status line.
  form_ = new QWidget(this);
  form_->setObjectName("Form");
  setCentralWidget(form_);
  client_ = new QWidget(form_);
  client_->setObjectName("Client");
  ApplyFormFont(client_);
  extra_ = ExtraCaptionRoom();
  client_->setGeometry(TwipsRect(0, 0, kClientWidth, kClientHeight).adjusted(0, 0, 3 * extra_, 0));

  // The English names until an image is loaded.
  species_completer_ = new NumberCompleter(this);
  species_completer_->SetNames(SpeciesSuggestions(summary_.names));
  item_completer_ = new NumberCompleter(this);
  item_completer_->SetNames(ItemSuggestions(summary_.items));
  for (std::size_t i = 0; i < kSlotCount; ++i) CreateSlot(i, kSlotForms[i]);

  save_button_ = CreateButton("Command1", Tr("Save!"), 480, 0);
  cancel_button_ = CreateButton("Command2", Tr("Cancel"), 2400, 1);
  exit_button_ = CreateButton("Command3", WithoutAccessKey(Tr("E&xit")).c_str(), 4320, 2);
  connect(save_button_, &QPushButton::clicked, this, &MainWindow::Save);
  // Cancel has no action: there is nothing to cancel between commands.
  connect(exit_button_, &QPushButton::clicked, this, &MainWindow::close);

  status_line_ = new QLabel(form_);
  status_line_->setObjectName("StatusLine");
  status_line_->setWordWrap(true);
  status_line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  status_line_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  status_line_->setMargin(3);
  ApplyFormFont(status_line_);
  MarkAsStatusLine(status_line_);
}

void MainWindow::CreateSlot(std::size_t slot, const SlotForm& form) {
  SlotControls& controls = slots_[slot];
  const QString caption = QString::fromStdString(SlotCaption(slot));
  controls.frame = new QGroupBox(caption, client_);
  controls.frame->setObjectName(form.frame);
  // Where a language needs more room for its captions, the frame widens
  // by extra_ and moves right by the frames' before it; the captions widen,
  // the fields move right, and what is centred stays centred.
  const int shift = static_cast<int>(slot) * extra_;
  controls.frame->setGeometry(
      TwipsRect(form.left, 120, 1695, kFrameHeight).adjusted(shift, 0, shift + extra_, 0));
  QWidget* frame = controls.frame;
  const int item_top = form.level_top + 480;
  auto caption_box = [this](int top) {
    return TwipsRect(120, top, 735, 255).adjusted(0, 0, extra_, 0);
  };
  auto field_box = [this, &form](int top) {
    return TwipsRect(form.field_left, top, 615, 285).translated(extra_, 0);
  };
  CreateLabel(frame, form.species_label, Tr("Hex #"), caption_box(360));
  controls.species = CreateField(frame, form.species_field, field_box(240));
  CreateLabel(frame, form.level_label, Tr("Level"), caption_box(840));
  controls.level = CreateField(frame, form.level_field, field_box(form.level_top));
  CreateLabel(frame, form.item_label, Tr("Item"), caption_box(1320));
  controls.item = CreateField(frame, form.item_field, field_box(item_top));
  // Each field named on its own, since a screen reader does not say the
  // frame's caption with it.
  controls.species->setAccessibleName(
      QString::fromStdString(FieldName({slot, FieldKind::kSpecies})));
  controls.level->setAccessibleName(QString::fromStdString(FieldName({slot, FieldKind::kLevel})));
  controls.item->setAccessibleName(QString::fromStdString(FieldName({slot, FieldKind::kItem})));
  controls.species->setCompleter(species_completer_);
  controls.item->setCompleter(item_completer_);
  connect(controls.species, &QLineEdit::textChanged, this, [this, slot] { ShowPicture(slot); });

  controls.item_name = CreateLabel(frame, form.item_name, "",
                                   TwipsRect(120, 1680, 1455, 255).adjusted(0, 0, extra_, 0));
  controls.item_name->setAlignment(Qt::AlignCenter);

  // Drawn at its own 50 x 50 size from the top left corner; the 49-pixel box
  // cuts off the right and bottom edges.
  controls.picture = new QLabel(frame);
  controls.picture->setObjectName(form.picture);
  controls.picture->setGeometry(TwipsRect(480, 2040, 735, 735).translated(extra_ / 2, 0));
  controls.picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  controls.picture->setPixmap(QPixmap(form.drawing));
  controls.picture->setAccessibleName(form.drawn);

  controls.name =
      CreateLabel(frame, form.name, "", TwipsRect(120, 2820, 1455, 255).adjusted(0, 0, extra_, 0));
  controls.name->setAlignment(Qt::AlignCenter);
}

QFileDialog* MainWindow::OpenDialog() {
  // Made on the first Load, not with the window: a file dialog costs memory
  // and start-up time that a window shown for one quick edit never needs.
  if (open_dialog_ == nullptr) {
    open_dialog_ = new QFileDialog(this);
    open_dialog_->setObjectName("CommonDialog1");
    open_dialog_->setFileMode(QFileDialog::ExistingFile);
  }
  return open_dialog_;
}

QFileDialog* MainWindow::PatchDialog() {
  if (patch_dialog_ == nullptr) {
    patch_dialog_ = new QFileDialog(this, QString::fromUtf8(Tr("Save as Patch")));
    patch_dialog_->setObjectName("PatchDialog1");
    patch_dialog_->setAcceptMode(QFileDialog::AcceptSave);
    patch_dialog_->setNameFilters(
        {QString::fromUtf8(Tr("BPS patch (*.bps)")), QString::fromUtf8(Tr("IPS patch (*.ips)"))});
    patch_dialog_->setDefaultSuffix("bps");
    // A name typed without an extension gets the one of the format chosen.
    connect(patch_dialog_, &QFileDialog::filterSelected, this, [this](const QString& filter) {
      patch_dialog_->setDefaultSuffix(filter.contains("*.ips") ? "ips" : "bps");
    });
  }
  return patch_dialog_;
}

void MainWindow::CreateMenus() {
  file_menu_ = menuBar()->addMenu(QString::fromUtf8(Tr("&File")));
  file_menu_->setObjectName("MenuFile");
  load_action_ = file_menu_->addAction(QString::fromUtf8(Tr("&Load")), this, &MainWindow::Load);
  load_action_->setObjectName("MenuFileLoad");
  save_patch_action_ =
      file_menu_->addAction(QString::fromUtf8(Tr("Save as pa&tch…")), this, &MainWindow::SavePatch);
  save_patch_action_->setObjectName("MenuFileSavePatch");
  save_patch_action_->setEnabled(false);  // Until an image is loaded.
  update_lab_action_ = file_menu_->addAction(
      QString::fromUtf8(Tr("Also update the lab's &picture, cry, name and question")));
  update_lab_action_->setObjectName("MenuFileUpdateLab");
  update_lab_action_->setCheckable(true);
  update_rival_action_ =
      file_menu_->addAction(QString::fromUtf8(Tr("Also update the &rival's team")));
  update_rival_action_->setObjectName("MenuFileUpdateRival");
  update_rival_action_->setCheckable(true);
  ShowOptions(OptionsOffered(nullptr));  // None until an image is loaded.
  exit_action_ = file_menu_->addAction(QString::fromUtf8(Tr("E&xit")), this, &MainWindow::close);
  exit_action_->setObjectName("MenuFileExit");
  file_menu_->setToolTipsVisible(true);

  // An item on the menu bar itself, acting when chosen, with no menu.
  about_action_ =
      menuBar()->addAction(QString::fromUtf8(Tr("About")), this, &MainWindow::ShowAbout);
  about_action_->setObjectName("MenuAbout");
}

void MainWindow::SetTabOrder() {
  // Each slot's held item after its level.
  QWidget* order[] = {slots_[0].species, slots_[0].level, slots_[0].item, save_button_,
                      cancel_button_,    slots_[2].level, slots_[2].item, slots_[2].species,
                      slots_[1].species, slots_[1].level, slots_[1].item, exit_button_};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

QLabel* MainWindow::CreateLabel(QWidget* frame, const char* name, const char* caption,
                                QRect geometry) {
  auto* label = new QLabel(caption, frame);
  label->setObjectName(name);
  label->setGeometry(geometry);
  return label;
}

QLineEdit* MainWindow::CreateField(QWidget* frame, const char* name, QRect geometry) {
  // Any text may be typed; only the save judges it.
  auto* field = new QLineEdit(frame);
  field->setObjectName(name);
  field->setGeometry(geometry);
  // A file dropped on a field loads it, like one dropped anywhere else.
  field->setAcceptDrops(false);
  connect(field, &QLineEdit::textChanged, this, &MainWindow::FieldEdited);
  return field;
}

int MainWindow::ExtraCaptionRoom() const {
  if (Language() == "en") return 0;
  const QFontMetrics metrics(client_->font());
  int needed = 0;
  for (const char* caption : {Tr("Hex #"), Tr("Level"), Tr("Item")}) {
    needed = std::max(needed, metrics.horizontalAdvance(QString::fromUtf8(caption)));
  }
  // The first frame's fields stand furthest left; a caption keeps a small
  // gap before its field.
  constexpr int kGap = 4;
  const int room = (kSlotForms[0].field_left - 120) / kTwipsPerPixel - kGap;
  // A frame's caption needs its width and the frame's edges around it.
  constexpr int kFrameEdges = 16;
  const int title = metrics.horizontalAdvance(QString::fromStdString(SlotCaption(kSlotCount - 1)));
  return std::max({0, needed - room, title + kFrameEdges - TwipsRect(0, 0, 1695, 0).width()});
}

QPushButton* MainWindow::CreateButton(const char* name, const char* caption, int left, int column) {
  auto* button = new QPushButton(caption, client_);
  button->setObjectName(name);
  // Under its frame as the frames widen and move.
  QRect box = TwipsRect(left, kButtonsTop, 855, 375).translated(column * extra_ + extra_ / 2, 0);
  // A language whose word is longer than the English one gets a wider
  // button about the same middle; there is room between them.
  const int needed = std::max(button->sizeHint().width(),
                              button->fontMetrics().horizontalAdvance(button->text()) + 16);
  // English keeps its own boxes, whatever the style asks for.
  const int grow = Language() == "en" ? 0 : needed - box.width();
  if (grow > 0) box.adjust(-grow / 2, 0, grow - grow / 2, 0);
  button->setGeometry(box);
  // No button answers Enter or Escape.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

void MainWindow::CenterOnScreen() {
  const QScreen* screen = this->screen();
  if (screen == nullptr) return;
  QRect frame = frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  move(frame.topLeft());
}

bool MainWindow::LoadFile(const QString& path) {
  ImageSummary summary;
  try {
    summary = InspectImage(LocalPath(path));
  } catch (const Refusal& e) {
    ShowMessage(this, FromCore(e.what()));
    return false;
  }
  current_file_ = path;
  summary_ = summary;
  species_completer_->SetNames(SpeciesSuggestions(summary_.names));
  item_completer_->SetNames(ItemSuggestions(summary_.items));
  pictures_of_image_ = FrontPictures(LocalPath(path), summary.pictures);
  ShowTexts(summary.starters);
  // Also for fields whose text the load left as it was: their pictures
  // now come from this image.
  for (std::size_t i = 0; i < kSlotCount; ++i) ShowPicture(i);
  UpdateNames();  // Their names too, in this image's language.
  stored_texts_ = summary.starters;
  status_.file_name = QFileInfo(path).fileName().toStdString();
  ShowImageFacts(summary);
  return true;
}

void MainWindow::ShowImageFacts(const ImageSummary& summary) {
  summary_ = summary;
  status_.header = summary.header;
  status_.language = summary.language;
  status_.places = summary.places;
  status_.lab_notes = LabDisagreements(summary.lab);
  // What the lab asks of each ball, where the person sees its name.
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    slots_[i].name->setToolTip(QString::fromStdString(LabQuestionNote(summary, i)));
  }
  save_patch_action_->setEnabled(true);
  ShowOptions(OptionsOffered(&summary.places));
  UpdateStatus();
  FitStatusLine();
}

void MainWindow::ShowOptions(const OfferedOptions& offered) {
  auto show = [](QAction* action, const OfferedOption& option) {
    action->setEnabled(option.offered);
    if (!option.offered) action->setChecked(false);
    action->setToolTip(QString::fromStdString(option.reason));
  };
  show(update_lab_action_, offered.lab);
  show(update_rival_action_, offered.rival);
}

void MainWindow::OpenAtStart(const QStringList& files) {
  if (files.isEmpty()) return;
  status_.ignored_files = static_cast<int>(files.size()) - 1;
  UpdateStatus();
  FitStatusLine();
  LoadFile(files.first());
}

void MainWindow::Load() {
  // Cancelling the dialog changes nothing: the edits and the loaded file stay.
  QFileDialog* dialog = OpenDialog();
  if (dialog->exec() != QDialog::Accepted) return;
  const QStringList files = dialog->selectedFiles();
  if (!files.isEmpty() && !files.first().isEmpty()) LoadFile(files.first());
}

std::optional<StarterSave> MainWindow::PrepareSave(bool patch) {
  SaveRequest request;
  request.texts = CurrentTexts();
  request.update_lab = update_lab_action_->isChecked();
  request.update_rival = update_rival_action_->isChecked();
  request.patch = patch;
  StarterSave save(LocalPath(current_file_), FileName(current_file_), summary_, request);
  const std::string& message = save.message().For(Audience::kWindow);
  if (save.next() == StarterSave::Next::kRefuse) {
    ShowRefusal(message, save.fields().Fields());
    return std::nullopt;
  }
  if (save.next() == StarterSave::Next::kAsk) {
    if (!AskQuestion(this, FromCore(message.c_str()), FromCore(StarterSave::AgreeButton()))) {
      return std::nullopt;
    }
    save.Agree();
  }
  return save;
}

void MainWindow::Save() {
  if (current_file_.isEmpty()) return;
  const StarterTexts texts = CurrentTexts();
  const std::optional<StarterSave> save = PrepareSave(/*patch=*/false);
  if (!save) return;
  std::size_t written = 0;
  try {
    written = save->Write();
  } catch (const Refusal& e) {
    ShowRefusal(e.what(), {});
    return;
  }
  stored_texts_ = texts;
  ShowImageFacts(save->Reloaded());
  ShowMessage(this, FromCore(save->Report(written).For(Audience::kWindow).c_str()));
}

void MainWindow::SavePatch() {
  if (current_file_.isEmpty()) return;
  const std::optional<StarterSave> save = PrepareSave(/*patch=*/true);
  if (!save) return;

  QFileDialog* dialog = PatchDialog();
  const QFileInfo image(current_file_);
  dialog->setDirectory(image.absolutePath());
  dialog->selectFile(image.completeBaseName() + "." + dialog->defaultSuffix());
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return;
  const QString patch = dialog->selectedFiles().first();
  std::size_t changed = 0;
  try {
    changed = SaveStarterPatch(*save, LocalPath(patch));
  } catch (const Refusal& e) {
    ShowRefusal(e.what(), {});
    return;
  }
  ShowMessage(this,
              FromCore(save->PatchReport(FileName(patch), changed).For(Audience::kWindow).c_str()));
}

void MainWindow::ShowRefusal(const std::string& message, const std::vector<FieldRef>& fields) {
  ShowMessage(this, FromCore(message.c_str()));
  if (!fields.empty()) FocusField(fields.front());
}

void MainWindow::ShowAbout() {
  // Built afresh for every showing, so edits to the note do not survive.
  AboutDialog dialog(this);
  dialog.exec();
}

void MainWindow::FieldEdited() {
  UpdateNames();
  UpdateStatus();
}

StarterTexts MainWindow::CurrentTexts() const {
  StarterTexts texts;
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    texts.slots[i].species = slots_[i].species->text().toStdString();
    texts.slots[i].level = slots_[i].level->text().toStdString();
    texts.slots[i].item = slots_[i].item->text().toStdString();
  }
  return texts;
}

void MainWindow::ShowTexts(const StarterTexts& texts) {
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    slots_[i].species->setText(QString::fromStdString(texts.slots[i].species));
    slots_[i].level->setText(QString::fromStdString(texts.slots[i].level));
    slots_[i].item->setText(QString::fromStdString(texts.slots[i].item.value_or("")));
  }
}

void MainWindow::FocusField(const FieldRef& field) {
  const SlotControls& slot = slots_[field.slot];
  QLineEdit* edit = field.kind == FieldKind::kSpecies ? slot.species
                    : field.kind == FieldKind::kLevel ? slot.level
                                                      : slot.item;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

void MainWindow::UpdateNames() {
  auto show = [this](QLabel* label, const std::string& text, bool problem) {
    label->setText(QString::fromStdString(text));
    label->setProperty("problem", problem);
    label->setStyleSheet(problem ? "color: #b3261e;" : "");
    FitName(label);
  };
  for (const SlotControls& slot : slots_) {
    const SpeciesNote species =
        DescribeSpeciesText(slot.species->text().toStdString(), summary_.names);
    show(slot.name, species.text, species.kind == SpeciesNote::Kind::kInvalid);
    const ItemNote item = DescribeItemText(slot.item->text().toStdString(), summary_.items);
    show(slot.item_name, item.text, item.problem);
  }
}

void MainWindow::FitName(QLabel* label) {
  // A name with its English one beside it ("ヒノアラシ / Cyndaquil") may be
  // wider than the frame: smaller letters then, never a clipped name.
  QFont font = client_->font();
  const int room = label->width() - 4;
  const int wide = QFontMetrics(font).horizontalAdvance(label->text());
  const int pixels = font.pixelSize();  // The form's letters are sized in pixels.
  if (wide > room && pixels > 0) font.setPixelSize(std::max(pixels * room / wide, pixels * 3 / 5));
  label->setFont(font);
}

void MainWindow::ShowPicture(std::size_t slot) {
  // The drawings stay until an image is loaded; from then on each slot shows
  // the species typed as the image draws it, or nothing.
  if (current_file_.isEmpty()) return;
  QLabel* box = slots_[slot].picture;
  const std::optional<Species> species =
      DescribeSpeciesText(slots_[slot].species->text().toStdString(), summary_.names).species;
  const FrontPicture* front =
      species ? pictures_of_image_.Get(*species, summary_.places.FormByte(slot)) : nullptr;
  if (front == nullptr) {
    box->clear();
    box->setAccessibleName(QString::fromStdString(NoPictureName(slot)));
    return;
  }
  box->setAlignment(Qt::AlignCenter);
  box->setPixmap(PicturePixmap(*front, box->size(), box->devicePixelRatioF()));
  box->setAccessibleName(QString::fromUtf8(summary_.names.Name(*species)));
}

void MainWindow::UpdateStatus() {
  status_.unsaved = stored_texts_.has_value() && CurrentTexts() != *stored_texts_;
  const QString text = StatusLineText(status_);
  if (text == status_line_->text()) return;
  status_line_->setText(text);
  AnnounceStatusChange(status_line_);
}

void MainWindow::FitStatusLine() {
  // Tall enough for the text with "unsaved changes" added, so typing never
  // changes the window's size; only loading another image may. The form
  // above keeps its place and the window has a fixed size.
  StatusFacts edited = status_;
  edited.unsaved = !edited.file_name.empty();
  // Placed by hand rather than by a layout, so the sizes are known at once.
  status_line_->setGeometry(0, client_->height(), client_->width(), 100);
  QRect room = status_line_->contentsRect();
  room.adjust(status_line_->margin(), 0, -status_line_->margin(), 0);
  QRect needed = status_line_->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                          Qt::TextWordWrap, StatusLineText(edited));
  int height =
      needed.height() + status_line_->height() - room.height() + 2 * status_line_->margin();
  status_line_->setGeometry(0, client_->height(), client_->width(), height);
  form_->setFixedSize(client_->width(), client_->height() + height);
  layout()->invalidate();
  setFixedSize(sizeHint());
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.first().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.first().isLocalFile()) return;
  event->acceptProposedAction();
  LoadFile(urls.first().toLocalFile());
}

}  // namespace tavirn
