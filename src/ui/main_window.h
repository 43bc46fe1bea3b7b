// The main window: the three starter slots side by side, each in a frame with
// its species field, level field, picture and species name, and the commands
// Load, Save, Cancel, Exit and About.
//
// The window keeps no logic of its own beyond remembering the loaded file:
// reading, checking and writing the image are the library's, and so is every
// word it shows. Its object and its controls keep the names of the form it
// was first drawn as ("ZizoZide", "Frame1", "Text1" ... "Text6", "Command1"
// ...), which tests and screen readers look up; its members are named for
// what they are.

#ifndef TAVIRN_UI_MAIN_WINDOW_H_
#define TAVIRN_UI_MAIN_WINDOW_H_

#include <QMainWindow>
#include <QString>
#include <array>
#include <optional>

#include "edit/field_check.h"
#include "edit/field_text.h"
#include "edit/image_item_names.h"
#include "edit/image_summary.h"
#include "edit/offered_options.h"
#include "edit/save_plan.h"
#include "edit/species_names.h"
#include "edit/starter_save.h"
#include "edit/status_text.h"
#include "game/facts/slots.h"
#include "game/pictures/front_picture.h"
#include "ui/status_line.h"

class QAction;
class QFileDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace tavirn {

class NumberCompleter;
struct SlotForm;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // Loads `path` as if it had been chosen with File > Load: on failure a
  // message explains why and nothing in the window changes.
  bool LoadFile(const QString& path);

  // Loads the first of the files named on the command line and notes in the
  // status line that the rest were ignored.
  void OpenAtStart(const QStringList& files);

  // Places the window in the centre of its screen.
  void CenterOnScreen();

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private Q_SLOTS:
  void Load();
  void Save();
  void SavePatch();
  void ShowAbout();
  void FieldEdited();

 private:
  // One slot's controls, in its frame.
  struct SlotControls {
    QGroupBox* frame = nullptr;
    QLineEdit* species = nullptr;
    QLineEdit* level = nullptr;
    QLineEdit* item = nullptr;
    QLabel* item_name = nullptr;  // The held item's name under its field.
    QLabel* picture = nullptr;
    QLabel* name = nullptr;  // The species' name under the picture.
  };
  void CreateControls();
  void CreateSlot(std::size_t slot, const SlotForm& form);
  void CreateMenus();
  void SetTabOrder();
  QLabel* CreateLabel(QWidget* frame, const char* name, const char* caption, QRect geometry);
  QLineEdit* CreateField(QWidget* frame, const char* name, QRect geometry);
  // A button under the frame `column` (0 to 2), its left edge at `left`
  // twips in English.
  QPushButton* CreateButton(const char* name, const char* caption, int left, int column);
  // The pixels each frame widens by for captions longer than the room
  // before the fields; none in English.
  int ExtraCaptionRoom() const;

  StarterTexts CurrentTexts() const;
  void ShowTexts(const StarterTexts& texts);
  void FocusField(const FieldRef& field);
  // Shows a refusal, moving the focus to the first field it names.
  void ShowRefusal(const std::string& message, const std::vector<FieldRef>& fields);
  // The save of the fields as they stand, once it has passed its checks
  // and the person has answered its question, if it asks one; or nothing.
  std::optional<StarterSave> PrepareSave(bool patch);
  // The file dialogs, made when first needed.
  QFileDialog* OpenDialog();
  QFileDialog* PatchDialog();
  void UpdateNames();
  // A name beside a field, in smaller letters where it is wider.
  void FitName(QLabel* label);
  // The picture of the species typed in `slot`, from the loaded image.
  void ShowPicture(std::size_t slot);
  void ShowImageFacts(const ImageSummary& summary);
  void ShowOptions(const OfferedOptions& offered);
  void UpdateStatus();
  void FitStatusLine();

  QWidget* form_ = nullptr;    // Holds the client area and the status line.
  QWidget* client_ = nullptr;  // The fixed form of the window's controls.
  int extra_ = 0;              // ExtraCaptionRoom(), once the form's font is set.
  std::array<SlotControls, kSlotCount> slots_{};
  NumberCompleter* species_completer_ = nullptr;  // Shared by the species fields,
  NumberCompleter* item_completer_ = nullptr;     // and by the item fields.
  QPushButton* save_button_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* exit_button_ = nullptr;
  QLabel* status_line_ = nullptr;
  QFileDialog* open_dialog_ = nullptr;   // Made on the first Load.
  QFileDialog* patch_dialog_ = nullptr;  // Made on the first Save as patch.
  QMenu* file_menu_ = nullptr;
  QAction* load_action_ = nullptr;
  QAction* save_patch_action_ = nullptr;
  QAction* update_lab_action_ = nullptr;
  QAction* update_rival_action_ = nullptr;
  QAction* exit_action_ = nullptr;
  QAction* about_action_ = nullptr;

  // The path of the loaded image; set only by a load that succeeded.
  QString current_file_;
  // The texts as last loaded or saved, to tell whether there are edits.
  std::optional<StarterTexts> stored_texts_;
  // The loaded image as its load found it: where it keeps its starters,
  // its species and item names in its own language if it has them, and
  // which items a starter may hold there.
  ImageSummary summary_;
  // The pictures of the loaded image, each read when first shown.
  FrontPictures pictures_of_image_;
  StatusFacts status_;
};

}  // namespace tavirn

#endif  // TAVIRN_UI_MAIN_WINDOW_H_
