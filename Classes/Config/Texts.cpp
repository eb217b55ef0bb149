// The names shown in the catalogues and the picture paths that are picked by an index.

#include <fmt/format.h>

#include "Classes/Config/Config.h"

namespace {

// `N` has to be given by the caller, while `Entry` is deduced. The callable receives the index
// from 0 to N - 1 and returns the text for that slot.
template <std::size_t N, typename Entry>
Config::Texts<N> tabulate(Entry entry) {
  Config::Texts<N> table;
  for (std::size_t i = 0; i < N; ++i) table[i] = entry(i);
  return table;
}

// Files are numbered from 1 and slots from 0, so slot 0 of "Image/dice/result" holds
// "Image/dice/result1.png".
template <std::size_t N>
Config::Texts<N> numberedPictures(std::string_view stem) {
  return tabulate<N>([stem](std::size_t i) { return fmt::format("{}{}.png", stem, i + 1); });
}

// For each pet: the silhouettes of the old and the new form, then the new form itself.
Config::Texts<24> evolutionPictures(int oldForm) {
  // Three slots in a row belong to one pet: `i / 3` picks its letter and `i % 3` the step. With
  // `oldForm` 1, slots 3 to 5 become pet_g_1_2, pet_g_2_2 and pet_g_2_1. Reordering the letters
  // moves the pictures to other pets.
  return tabulate<24>([oldForm](std::size_t i) {
    constexpr std::string_view kPetLetters = "agfedcbh";
    const std::size_t step = i % 3;
    return fmt::format("Image/pet/pet_{}_{}_{}.png", kPetLetters[i / 3],
                       step == 0 ? oldForm : oldForm + 1, step == 2 ? 1 : 2);
  });
}

}  // namespace

const Config::Texts<6> Config::diceFilePath = numberedPictures<6>("Image/dice/result");
const Config::Texts<4> Config::bunnyFilePath = numberedPictures<4>("Image/dice/bunny");

// The entry after the last house is only ever loaded ahead, never shown.
const Config::Texts<26> Config::houseFilePath = tabulate<26>(
    [](std::size_t i) { return fmt::format("Image/house/{}.png", i < kHouses ? i + 1 : 20); });

// The stem ends in a slash, so the files are bare numbers: "Image/treasure/1.png" and on.
const Config::Texts<25> Config::treasureFilePath = numberedPictures<25>("Image/treasure/");
// These are paths of pictures; the names as text are in `jobTitles`.
const Config::Texts<25> Config::jobName = numberedPictures<25>("Image/jobname/");

// Stage n has its title at index n - 1: cabbage picking, stage 10, stands at index 9.
const Config::Texts<15> Config::stageTitles{
    "대형 PC방 알바",   "유흥가 주변 편의점알바",
    "인형탈 알바",      "고기뷔페 알바",
    "통영 굴까기 알바", "용접 알바",
    "백화점 세일기간",  "상하차",
    "냉동창고",         "김장철 배추뽑기",
    "잣 채취",          "벌목",
    "말벌집 채취",      "63빌딩 창문 청소",
    "석탄채굴",
};

const Config::Texts<15> Config::earthTitles{
    "賃貸鳥かご",       "ゴキブリ捕獲",   "週刊ムキムキ", "賃貸隣家の屋根", "空き缶拾い",
    "激レア係長カード", "賃貸茅葺",       "二度寝教",     "抱き枕",         "賃貸コンテナハウス",
    "死体ごっこ",       "サラリーマント", "賃貸土家",     "ご近所山登り",   "ベッド下の秘蔵本",
};

// The sixth title contains two zero-width spaces. They are invisible on screen but count as
// characters, so the string is not equal to the same words typed plainly.
const Config::Texts<15> Config::bronzeTitles{
    "賃貸瓦屋",   "ヌートリア捕獲",   "透明マント",
    "賃貸長屋",   "深夜番組鑑賞",     "瞬間移\u200B\u200B動の指輪",
    "賃貸一戸建", "ケーゲル体操",     "冥王の剣",
    "アパート",   "オンラインゲーム", "勝負パンツ",
    "マンション", "沖縄旅行",         "すっぽんドリンク",
};

const Config::Texts<15> Config::silverTitles{
    "億田万蔵の豪邸",   "魔女捕獲",     "落ちこぼれパズル", "バッキンガム宮殿",
    "人形コレクション", "ゴロ寝の果実", "アルハンブラ宮殿", "フェイスアイロン",
    "七支刀",           "紫禁城",       "クラブ遊び",       "般若心経",
    "クレムリン宮殿",   "ケニア旅行",   "絶対リング",
};

const Config::Texts<15> Config::goldTitles{
    "ベルサイユ宮殿", "エイリアン捕獲", "たぶん着く扉", "世界遺産1",    "自動車コレクション",
    "発毛剤",         "世界遺産2",      "乗馬",         "聖杯",         "世界遺産3",
    "カジノ",         "聖剣ナマクラ",   "世界遺産4",    "銀河鉄道旅行", "願いごとお手玉",
};

const Config::Texts<15> Config::platinumTitles{
    "正義互助会本部", "ヒーロー活動",   "胸いっぱい錠", "ヒーロー要塞",  "下着コレクション",
    "添い寝相棒人形", "巨大溶解炉",     "いいねを押す", "SNSぼやきの輪", "ポケット別荘",
    "ネギ兵士",       "宇宙大家ヤチン", "タイムマシン", "時間旅行",      "ダイヤあんパン",
};

const Config::Texts<25> Config::jobTitles{
    "プータロー",         "チラシ配り",       "牛丼モー烈バイト", "たい焼き屋",
    "ペテン師",           "動画配信者",       "エステティシャン", "セクシー俳優",
    "肉食動物の飼育員",   "唐揚げトリ乱店長", "スターシェフ",     "ノロマ自動車専務",
    "炎上王バズ太郎",     "ヘップリ商事社長", "桃色映画の社長",   "ノロマ会長の息子",
    "マフィアボスの息子", "第28代王位継承者", "億田万蔵の息子",   "石油王の息子",
    "定時退社マン",       "ヨフカシ仮面",     "サイボーグ錆丸",   "武闘王子ムキニ",
    "猫ロボ タマ8号",
};

// Has to stay above `treasureGainTitle`, which is built from these strings during start-up: within
// one source file such objects are initialised in the order of their definitions.
const Config::Texts<25> Config::businessTitles{
    "温アイスコーヒー", "理科室の怪談パン",   "げんこつパン工房", "アイス百味拉麺",
    "ムフフおむすび",   "徹夜ギンギン塾",     "激辛闇鍋丼",       "肌着のヌギとハキ",
    "ネカフェ密会",     "機械式手打ちうどん", "珈琲ボッタクール", "電子足輪",
    "事故物件仲介",     "ステーキ靴底亭",     "偽薬キクカモン",   "ロボ鉄五郎工場",
    "スペースシャトル", "彼女製造工場",       "黒い犯人代行",     "タイムマシン",
    "怪奇むしむし駆除", "宝石ムチ専門店",     "ぼやきの輪の運営", "ネギ兵士の収穫",
    "時空移動",
};

// Three forms in a row for each pet, lowest first. `getPetTitle` relies on this grouping.
const Config::Texts<24> Config::petTitles{
    "モチノスケ",       "モチノスケ兄弟",   "モチノスケ三兄弟",
    "アルパカモン",     "アルコンビ",       "アルトリオ",
    "スベリス",         "スーパースベリス", "超スーパースベリス",
    "サボリテン",       "サボリムジン",     "サボリッチ自動車",
    "ニート",           "スーパーニート",   "超スーパーニート",
    "ぬぎクマ",         "もっとぬぎクマ",   "最強ぬぎクマ",
    "ビリナマズ小",     "ビリナマズ中",     "ビリナマズ大",
    "タツノオトシダマ", "タツマキズシ",     "リュウグウジョー",
};

const Config::Texts<25> Config::treasureGainTitle =
    tabulate<25>([](std::size_t i) { return businessTitles[i] + " +20"; });

const Config::Texts<24> Config::petImage_First = evolutionPictures(1);
// Starts from form 2, so its silhouettes show forms 2 and 3, where the first table shows 1 and 2.
const Config::Texts<24> Config::petImage_Second = evolutionPictures(2);

// The argument is the index of a title in the pet table and only serves to find the pet; the form
// shown comes from that pet's current level. With three forms to a pet, 6 leads to pet 2, whose
// titles are entries 6 to 8. A pet outside the range gets an empty string.
std::string Config::getPetTitle(int firstForm) {
  const int pet = firstForm / kPetForms;
  if (pet < 0 || pet >= kPets) return {};
  return petTitles.at(kPetForms * pet + petForm(getPLevel(pet)));
}
