// The decor room, in which the streamer is dressed and her room furnished: five tabs over a grid of items.
#pragma once

#include "engine/scene/world.h"

namespace korva {

class CanvasGroup;
class CollectionDeco;
class CollectionDecoItem;
class CollectionDecorTabButton;
class ScrollView;

class CollectionRoom : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  std::vector<ObjectRef> uiToToggles;  // Hidden while the room is open.
  ObjectRef characterPlace;
  // Both by category.
  std::vector<Ref<CollectionDeco>> collectionDecors;
  std::vector<Ref<CollectionDecorTabButton>> decorTabs;

  Ref<ScrollView> scrollRect;
  ObjectRef collectionDecorItemGrid;
  Template<CollectionDecoItem> decorItemPrefab;
  Ref<CollectionDecoItem> CurrentDecorItem;  // The one last selected.

  void Show();
  void Hide();

  void OnDecorToggleChange(int id);
  // Builds the grid of a category.
  void SelectDecor(int id);
  void SetCurrent(Ref<CollectionDecoItem> item);

  void OnNewAsset(int decorID, int decorItemID);
  void ChangeAsset(int decorID, int decorItemID);
  // Whether an item is in the room picture now, in use or only tried out.
  bool IsOnShow(int decorID, int decorItemID) const;

 private:
  void ClearGrid();
  Routine CoScrollToTop();

  std::vector<Ref<CollectionDecoItem>> listDecorItems;
  int selectedCollectionDecor = 0;
};

}  // namespace korva
