// The main game screen, which every stage screen derives from: the scenery, the main menu, the
// main loop, and all the windows, which are built once and then only shown and hidden.
//
// Functions and members are grouped by view, under the name of the file that holds the view.
// Node pointers do not own: the scene graph does.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/BaseScene/Catalogue/CatalogueRow.h"
#include "Classes/BaseScene/Catalogue/ListWindow.h"
#include "Classes/BaseScene/Layering.h"
#include "Classes/BaseScene/Pieces.h"
#include "Classes/BaseScene/Tags.h"
#include "Classes/Config/Config.h"

class BaseScene : public engine::Layer {
 public:
  // The common set-up. A stage screen then loads `objectTexture` and `diceTexture`, calls setUI
  // and adds `contentLayer` to itself.
  bool init() override;
  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchMoved(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void onKeyReleased(engine::Key key) override;

  // --- Presentation/Scenery.cpp ---
  // What the screen, built from the save as it stands, decodes longest.
  static std::vector<const engine::Texture*> largestPictures();

  // --- MainScreen/Captions.cpp ---
  // A comma after every third character from the right.
  static std::string money_unit(const std::string& digits);
  static std::string toString(long long n);
  static std::string getUpgradeMoney(Amount amount);
  static std::string getGainMoney(Amount amount);
  static std::string getRightItemLevel(int level);
  static std::string getRightItemLevel_noLimit(int level);
  static std::string getSpecMsg(int level, int cost);
  // Puts getSpecMsg's text on a spec level's caption, if there is one.
  static void setSpecLabel(engine::Label* label, int level, int cost);

 protected:
  using Node = engine::Node;
  using Sprite = engine::Sprite;
  using Label = engine::Label;
  using Vec2 = engine::Vec2;

  // What stage screens build on.

  void setUI();
  void setCharacter();
  void setTreasureUI();

  // --- MainScreen/StageItems.cpp ---
  void addExpBar();
  // Adds one collected item's experience.
  void setExpBar();
  void startItemLabel(Vec2 position);
  void showClickImpact(Vec2 position);
  void removeItems(Node* item);

  // Holds every node of the screen but its three dialogs.
  std::shared_ptr<engine::Layer> contentLayer;
  const engine::Texture* objectTexture = nullptr;
  const engine::Texture* diceTexture = nullptr;
  // The items that can still be tapped, oldest first, and the hornets of stage 13.
  std::vector<Sprite*> stageItems;
  std::vector<Sprite*> stageItems2;
  bool bonusFriendWalking = false;
  bool eventViewEnabled = true;
  bool eventClickEnabled = true;
  // The captions of the three spec levels. No view has them, and they are written only if one does.
  Label* jLevelSpecLabel = nullptr;
  Label* bLevelSpecLabel = nullptr;
  Label* pLevelSpecLabel = nullptr;

 private:
  // The tests' and tools' way in to the views that play never opens.
  friend struct Backstage;

  static constexpr Vec2 kCharacterPosition{640, 350};
  // Where the next house and the cut-scenes' props wait.
  static constexpr Vec2 kAboveScreen{640, 1080};
  static constexpr Vec2 kBelowScreen{640, -360};

  // A member function as a button's callback.
  template <typename Handler>
  auto bind(Handler handler) {
    return std::bind_front(handler, this);
  }

  // --- MainScreen/SetUp.cpp ---
  void buildWindows();
  void showIntroOnce();

  // Holds the nodes that are built but never shown.
  std::shared_ptr<engine::Layer> offstage = engine::Layer::create();

  // --- MainScreen/Layout.cpp ---
  void addSpareParts();
  void addIncomeBars();
  void addSpeechBubbles();

  const engine::Texture* uiTexture = nullptr;
  Label* profitLabel = nullptr;
  Label* moneyLabel = nullptr;
  Label* touchPayLabel = nullptr;
  Sprite* profitFeverIcon = nullptr;
  Sprite* touchFeverIcon = nullptr;
  Sprite* moneyIcon = nullptr;
  Sprite* speechBubble = nullptr;
  Sprite* speechBubble2 = nullptr;
  Label* speechLabel = nullptr;

  // --- MainScreen/MainMenu.cpp ---
  void addMainMenu();
  void menuClick(const Node& sender);
  void toggleSound();
  static void startMusic();
  void setLotteryItemView();

  engine::Menu* mainMenu = nullptr;
  engine::MenuItem* buyButton = nullptr;
  engine::MenuItem* upgradeButton = nullptr;
  engine::MenuItem* backButton = nullptr;
  engine::MenuItem* soundButton = nullptr;
  engine::MenuItem* partTimerButton = nullptr;
  engine::MenuItem* gambleButton = nullptr;
  Label* lotteryCountLabel = nullptr;

  // --- MainScreen/MainLoop.cpp ---
  void startMainLoop();
  void onFrame();
  void autosaveWhenDue();
  void speakWhenDue();
  void startFeverShow();
  void payIncome();
  void countFeverDown();
  void setFeverTimeDialog();
  void isShowFeverTime(bool show) { feverTimeDialog->setVisible(show); }
  // An income as it is paid right now: ten times over in fever time. Decimal digits.
  static std::string withFever(Amount income);

  int saveCounter = 0;
  int speechCounter = 0;
  bool bubble2Shown = false;
  Node* feverTimeDialog = nullptr;
  Sprite* feverBanner = nullptr;
  Sprite* feverTimeBox = nullptr;
  Label* feverTimeLabel = nullptr;

  // --- MainScreen/Touches.cpp ---
  void tapCharacter();
  void isPlayCoinsEffect() { coinsEffectPlaying = false; }

  bool touchEnabled = true;
  bool coinsEffectPlaying = false;

  // --- MainScreen/Pickups.cpp ---
  void addPickups();
  void setBonusItemAction(Node* item);
  void bonusItemCallF(Node* item);
  void catchHelp();
  void catchBonus();
  void catchTicket();
  void flyPickup(Node* item, Node* destination);
  void setHelpView();

  Sprite* helpItem = nullptr;
  Sprite* bonusItem = nullptr;
  Sprite* lotteryItem = nullptr;
  bool helpItemCaught = false;
  bool bonusItemCaught = false;
  bool lotteryItemCaught = false;
  Sprite* helpIcon = nullptr;
  Label* helpCountLabel = nullptr;

  // --- MainScreen/CoinShower.cpp ---
  void setMoneyItems();
  void startMoneyItems();
  void finishMoneyItems(Node* coin);
  void tapCoin(Node* coin);

  std::array<Sprite*, 30> moneyItems{};

  // --- MainScreen/Dialogs.cpp ---
  void setFinishDialog();
  void setOptionDialog();
  void dialogClicked(const Node& sender);

  Node* finishDialog = nullptr;
  Node* optionDialog = nullptr;

  // --- MainScreen/Shops.cpp ---
  void setLotteryBuy();
  void setHelpBuy();
  Node* addShop(int shop);
  void clickBuyed(const Node& sender);
  void showNoMoneyMsg();
  void showErrorMsg(const std::string& text);
  void finishErrorMsg(Node* label);

  Node* lotteryBuyDialog = nullptr;
  Node* helpBuyDialog = nullptr;
  bool errorMsgShowing = false;

  // --- MainScreen/StageItems.cpp ---
  void removeItemLabel(Node* label) { contentLayer->remove(label); }
  void finishClickImpact(Node* burst) { contentLayer->remove(burst); }
  void addBonusFriend();
  void startBonusFriend();
  void removeItemsFrame();
  void finishBonusFriend();

  Sprite* expBar = nullptr;
  Sprite* bonusFriend = nullptr;

  // --- MainScreen/ScratchCard.cpp ---
  void setLotteryUI();
  void setLotteryVisiable(bool show);
  void rubCard(Vec2 location);
  void lotteryActionCall();
  void showTotalTime();

  Node* lotteryLayer = nullptr;
  Sprite* lotteryBoard = nullptr;
  Sprite* lotteryCover = nullptr;
  Label* lotteryPrizeLabel = nullptr;
  std::string lotteryPrize;
  int lotteryRubCount = 0;
  bool lotteryArmed = true;

  // --- Presentation/Character.cpp ---
  void changeCharacter();
  void repeatForever(Node* node);
  void showJobName();
  void freezeCharacter();
  void showCharacter(bool show);

  // Null on the stages that have a worker instead.
  Sprite* characterSprite = nullptr;
  Sprite* jobNameSprite = nullptr;
  int displayedJob = 0;

  // --- Presentation/JobChange.cpp ---
  void addJobChangeProps();
  void changeJobEffect();
  void playFittingRoom();
  void playBeam(int job);
  void playTransform(int job);
  void playHole(int job);
  void prepareStandIn(const engine::SpriteFrame& frame, double scale);
  void standInTakesOver(bool takesOver);
  static void repeatForeverEffect(Node* node);
  void setDummyCharacterPosition();
  void beamAniCharacterChange();
  void endJobEffect();

  Sprite* jobChangeHole = nullptr;
  Sprite* fittingRoomSprite = nullptr;
  Sprite* jobChangeBeam = nullptr;
  Sprite* jobChangeStandIn = nullptr;
  Sprite* jobChangeBackdrop = nullptr;
  Sprite* jobChangeFlash = nullptr;
  Sprite* transformSprite = nullptr;

  // --- Presentation/Scenery.cpp ---
  void addScenery();
  void setHouse();
  void houseUpgrade(int house);
  void setHousePosition();
  void setBottom();
  void bottomUpgrade(int tier);

  Sprite* incomingHouseSprite = nullptr;
  Sprite* houseSprite = nullptr;
  Sprite* groundSprite = nullptr;

  // --- Presentation/Treasures.cpp ---
  void addTreasureSlots();
  void setTreasure(int treasure);
  void showTreasure(int treasure, Vec2 position);

  std::array<Sprite*, Config::kTreasureSlots> treasureSprites{};
  std::array<const engine::Texture*, Config::kTreasureSlots> treasureTextures{};

  // --- Presentation/Flourish.cpp ---
  void showSpecUPCharater();
  void finishSpecUpCharater(Node* node) { contentLayer->remove(node); }

  // --- Catalogue/RightPanel.cpp ---
  void setSpecUPDialog();
  void isShowSpecUP(bool show) { specUpDialog->setVisible(show); }
  void specUpClicked(const Node& sender);

  Node* specUpDialog = nullptr;

  // --- Catalogue/Windows.cpp ---
  struct RowLabels {
    Label*& price;
    Label*& gain;
    Label*& level;
  };

  void setJobDialog();
  void setBusinessDialog();
  void setPetDialog();
  void isShowJob(bool show) { jobDialog->setVisible(show); }
  void isShowBusiness(bool show) { businessDialog->setVisible(show); }
  void isShowPet(bool show) { petDialog->setVisible(show); }
  ListWindow* addCatalogueWindow(int rows, RightPanelTag backTag);
  ListWindow::Row addCatalogueRow(ListWindow& window, CatalogueRow row,
                                  const ListWindow::RowLook& rowLook);
  RowLabels labelsOf(CatalogueRow row);
  void relabel(CatalogueRow row);

  ListWindow* jobDialog = nullptr;
  ListWindow* businessDialog = nullptr;
  ListWindow* petDialog = nullptr;
  engine::ScrollView* jobList = nullptr;
  std::array<engine::Button*, Config::kJobs> jobButtons{};
  std::array<Label*, Config::kJobs> jobTitleLabels{};
  std::array<engine::Button*, Config::kPets> petButtons{};
  std::array<Label*, Config::kPets> petTitleLabels{};
  // By the row's tag; the Ext arrays go on where the others end.
  std::array<Label*, CatalogueRow::kFirstExtTag> rightPriceLabels{};
  std::array<Label*, CatalogueRow::kFirstExtTag> rightGainLabels{};
  std::array<Label*, CatalogueRow::kFirstExtTag> rightLevelLabels{};
  std::array<Label*, CatalogueRow::kExtTags> rightPriceLabelsExt{};
  std::array<Label*, CatalogueRow::kExtTags> rightGainLabelsExt{};
  std::array<Label*, CatalogueRow::kExtTags> rightLevelLabelsExt{};

  // --- Catalogue/JobLocks.cpp ---
  void applyJobLocks();
  void setJobButton();
  void jobButtonUnLock(int item);
  void unlockNextJob(int job);
  void unlockJobRow(int job);
  void lockJobRow(int job);
  void finishJobRow(int job);
  void showJobLabels(int job, bool show);
  void raiseGroundIfLastGateIsOpen();

  // --- Catalogue/LevelUp.cpp ---
  static bool canPay(Amount price);
  static void pay(Amount price);
  void rightButtonClicked(const Node& sender, engine::TouchPhase phase);
  void afterJobLevelUp(int job);
  void afterPetLevelUp(int pet);

  // --- Catalogue/PetEvolution.cpp ---
  void setPetEvolutionDialog();
  void isShowPetEvolution(bool show) { petEvolutionDialog->setVisible(show); }
  // `value` is the index of the pet's first form.
  void petEvolution(int value);
  void setResultComment() { evolutionLabel->setText(evolutionComment); }
  void closeEvolutionDialog();

  Node* petEvolutionDialog = nullptr;
  engine::Menu* evolutionBlockerMenu = nullptr;
  engine::MenuItem* evolutionBlockerItem = nullptr;
  Sprite* evolutionPetSprite = nullptr;
  Label* evolutionLabel = nullptr;
  std::string evolutionComment;

  // --- Lifestyle/LeftPanel.cpp ---
  void setSpecUPDialog_Left();
  void addTierButtons();
  void isShowSpecUpLeft(bool show) { specUpLeftDialog->setVisible(show); }
  void specUpLeftClicked(const Node& sender);
  void buyBusinessSpecLevel();

  Node* specUpLeftDialog = nullptr;
  engine::Menu* lifeTierMenu = nullptr;
  std::array<engine::MenuItem*, Config::kTiers> lifeTierButtons{};

  // --- Lifestyle/TierWindows.cpp ---
  void setEarthTrelkDialog() { earthTrelkDialog = addTierWindow(0); }
  void setBronzeTrelkDialog() { bronzeTrelkDialog = addTierWindow(1); }
  void setSilverTrelkDialog() { silverTrelkDialog = addTierWindow(2); }
  void setLustranceDialog() { lustranceDialog = addTierWindow(3); }
  void setPlatinumTrelkDialog() { platinumTrelkDialog = addTierWindow(4); }
  void isShowEarthTrelk(bool show) { earthTrelkDialog->setVisible(show); }
  void isShowBronzeTrelk(bool show) { bronzeTrelkDialog->setVisible(show); }
  void isShowSilverTrelk(bool show) { silverTrelkDialog->setVisible(show); }
  void isShowLustrance(bool show) { lustranceDialog->setVisible(show); }
  void isShowPlatinumTrelk(bool show) { platinumTrelkDialog->setVisible(show); }
  Node* addTierWindow(int tier);
  void markOwned(int tag);
  void leftButtonClicked(const Node& sender, engine::TouchPhase phase);

  Node* earthTrelkDialog = nullptr;
  Node* bronzeTrelkDialog = nullptr;
  Node* silverTrelkDialog = nullptr;
  Node* lustranceDialog = nullptr;  // The gold tier.
  Node* platinumTrelkDialog = nullptr;
  std::array<engine::Button*, std::size_t{Config::kTiers} * Config::kEntriesPerTier> lifeButtons{};

  // --- SideGames/DiceGame.cpp ---
  void setDiceGameDialog();
  void addDealer();
  void addBetMenus();
  void addRollAndResultViews();
  void openDiceGame();
  void closeDiceGame();
  void isShowDiceGame(bool show);
  void showRoll(bool show);
  void showResult(bool show);
  void selectDiceMenu(const Node& sender);
  void placeBet(long long amount);
  void roll(bool odd);
  void exchangeTickets();
  void setResultDice();
  static void showFullAD();

  Node* diceGameDialog = nullptr;
  engine::MenuItem* diceBackgroundItem = nullptr;
  int bunnyIndex = 0;
  Sprite* bunnySprite = nullptr;
  Label* bunnyTalkLabel = nullptr;
  engine::MenuItem* diceCloseButton = nullptr;
  engine::Menu* paymentMenu = nullptr;
  engine::MenuItem* exchangeButton = nullptr;
  std::array<engine::MenuItem*, 6> paymentButtons{};
  engine::Menu* oddEvenMenu = nullptr;
  engine::MenuItem* oddButton = nullptr;
  engine::MenuItem* evenButton = nullptr;
  Sprite* rollBackdrop = nullptr;
  Sprite* rollingDice = nullptr;
  Sprite* resultFaceSprite = nullptr;
  Sprite* resultBubble = nullptr;
  Label* resultLabel = nullptr;
  long long betMoney = 0;
  bool choseOdd = false;
  // A roll goes on when the dialog is closed, and nothing may change its stake.
  bool diceRolling = false;

  // --- SideGames/Offers.cpp ---
  static constexpr int kVideoSlots = 4;

  void setIntro();
  void setToJob();
  void addOfferButtons(Node& board);
  void addOfferLocks(Node& board);
  void openOffers();
  void introClicked(const Node& sender);
  void startVideo(int slot);
  void countVideoDown(int slot);
  void setUnityDelay() { countVideoDown(0); }
  void setAdColonyDelay() { countVideoDown(1); }
  void setVungleDelay() { countVideoDown(2); }
  void setViscuitDelay() { countVideoDown(3); }

  Node* introLayer = nullptr;
  Node* offerPopup = nullptr;
  std::array<engine::Button*, kVideoSlots> adCooldownOverlays{};
  std::array<Label*, kVideoSlots> adCooldownLabels{};
  std::array<int, kVideoSlots> adCooldownSeconds{};
  engine::Button* reviewDoneOverlay = nullptr;

  // --- SideGames/StageEnd.cpp ---
  void showInterView();
  void finishInterView(Node* node, bool passed);
  void showEndding();
  void finishEndding(Node* node);
};
