# Copies the asset tree, plants one fault of each kind the asset check knows, runs
# `hero --check` on the copy and expects every fault reported exactly once, on a line that names
# its file, and nothing else.
#   cmake -DHERO=<hero> -DASSETS=<tree> -DFIXTURES=<tests/fixtures> -DCOPY=<folder> -P BrokenTree.cmake

file(REMOVE_RECURSE ${COPY})
file(COPY ${ASSETS}/ DESTINATION ${COPY})

set(expected "")  # "file|text the line holds" pairs

# Writes `text` over the copy's `name` with its first `piece` replaced by `replaced`.
function(replace_first name text piece replaced)
  string(FIND "${text}" "${piece}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} has no \"${piece}\" to break")
  endif()
  string(LENGTH "${piece}" length)
  string(SUBSTRING "${text}" 0 ${at} before)
  math(EXPR after_at "${at} + ${length}")
  string(SUBSTRING "${text}" ${after_at} -1 after)
  file(WRITE ${COPY}/${name} "${before}${replaced}${after}")
endfunction()

# Replaces the first `from` in the copy's `name` with `to`, and expects one problem line of
# `name` holding `says` (each piece of it, where it is split by "&&").
function(plant name from to says)
  file(READ ${COPY}/${name} text)
  replace_first(${name} "${text}" "${from}" "${to}")
  set(expected ${expected} "${name}|${says}" PARENT_SCOPE)
endfunction()

# The same inside the first map object named `object`: the attribute `attribute` takes `value`.
function(plant_in_object name object attribute value says)
  file(READ ${COPY}/${name} text)
  string(REGEX MATCH "<object [^>]*name=\"${object}\"[^>]*>" piece "${text}")
  if(NOT piece)
    message(FATAL_ERROR "${name} has no \"${object}\" object to break")
  endif()
  string(REGEX REPLACE " ${attribute}=\"[^\"]*\"" " ${attribute}=\"${value}\"" broken "${piece}")
  replace_first(${name} "${text}" "${piece}" "${broken}")
  set(expected ${expected} "${name}|${says}" PARENT_SCOPE)
endfunction()

# An unassigned code point: no font has a glyph for it.
string(ASCII 205 184 unassigned)

# Maps
plant(map/map5.tmx "name=\"Objects\"" "name=\"Things\"" "no object group \"Objects\"")
plant_in_object(map/map6.tmx enemy y 560 "below the walking band")
plant_in_object(map/map7.tmx translate x 99999 "out of the hero's reach")
plant_in_object(map/map8.tmx enemy type enemy18 "names no enemy kind")
plant_in_object(map/map9.tmx enemy width 0 "zero width")
# Down among the skill buttons, where the arrows stood once: hidden by the HUD at the map's end, and
# met from only part of the band.
plant_in_object(map/map10.tmx translate y 432 "lies under the attack button")
list(APPEND expected "map/map10.tmx|meets the hero only with his feet at y 450..716")
file(REMOVE ${COPY}/enemy/enemy13.plist)
list(APPEND expected "enemy/enemy13.plist|missing: the sheet of enemy kind 13")
# What does not read says why on the same line.
file(WRITE ${COPY}/enemy/enemy14.plist "<plist><dict>")
list(APPEND expected "enemy/enemy14.plist|does not read as a list of frames (&&): the sheet of enemy kind 14")
file(WRITE ${COPY}/ui/zb302.png "not a picture")
list(APPEND expected "ui/cloth.json|the picture \"zb302.png\" does not decode (not a PNG")
# Tiled positions: y down from the map's top, in pixels and tiles.
plant_in_object(map/map16.tmx enemy y 600 "y 600 (tile &&: below the walking band: its enemies stand as low as y ")

# Tilesets: a misspelt picture, a gid past the tiles, a TSX file two maps share with a misspelt
# picture (told once), and a TSX file that is not there (the reason on the same line).
plant(map/map10.tmx "<image source=\"ground_" "<image source=\"grund_" "tileset \"ground_&&\"map/grund_&&is not in the tree")
plant(map/map11.tmx ",0," ",999," "layer \"ground\": gid 999 at x 64, y 0 (tile 1, 0)&&lies past its tilesets")
set(embedded_tileset "<tileset [^>]*>[^<]*<image [^>]*/>[^<]*</tileset>")
file(WRITE ${COPY}/map/broken.tsx "<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<tileset version=\"1.10\" name=\"shared\" tilewidth=\"64\" tileheight=\"64\" tilecount=\"56\" columns=\"8\">
 <image source=\"ground_plian.png\" width=\"512\" height=\"448\"/>
</tileset>
")
foreach(map map12 map13)
  file(READ ${COPY}/map/${map}.tmx text)
  string(REGEX REPLACE "${embedded_tileset}" "<tileset firstgid=\"1\" source=\"broken.tsx\"/>" text "${text}")
  file(WRITE ${COPY}/map/${map}.tmx "${text}")
endforeach()
list(APPEND expected "map/broken.tsx|tileset \"shared\": the picture \"map/ground_plian.png\" is not in the tree")
file(READ ${COPY}/map/map14.tmx text)
string(REGEX REPLACE "${embedded_tileset}" "<tileset firstgid=\"1\" source=\"nosuch.tsx\"/>" text "${text}")
file(WRITE ${COPY}/map/map14.tmx "${text}")
list(APPEND expected "map/map14.tmx|does not read as a Tiled map: tileset file \"nosuch.tsx\" is missing")

# Fonts: the game's own files, whatever the system has installed.
file(REMOVE ${COPY}/fonts/DejaVuSansMono-Bold.ttf)
list(APPEND expected "fonts/DejaVuSansMono-Bold.ttf|missing: the font \"CourierNewPS-BoldItalicMT\" comes from it")

# Tables
plant(map/map_0.json "\"sword\": 301," "\"sword\": 9999," "\"sword\" 9999 is no equipment kind")
plant(map/map_0.json "\"name\": \"大兴山\"" "\"name\": \"大兴山${unassigned}\"" "lacks")
# A text changed is a text the translation has not seen.
list(APPEND expected "i18n/en.po|msgid \"大兴山${unassigned}\": no translation: map/map_0.json stage 2 \"name\" shows it")
plant(map/map_1.json "\"card\": -1" "\"card\": 7" "\"card\" 7 is neither")
plant(map/map_1.json "\"picture\": \"cityhead0.png\"" "\"picture\": \"nosuch.png\"" "\"nosuch.png\" is not in the tree")
plant(ui/cloth.json "\"picture\": \"zb301.png\"" "\"picture\": \"zb999.png\"" "\"zb999.png\" is not in the tree")
plant(ui/skillsconfig.json "\"picture\": \"jn2\"" "\"picture\": \"jn99\"" "\"jn99_1.png\" is not in the tree")
plant(ui/shop.json "\"type\": 301" "\"type\": 12345" "\"type\" 12345 is neither")
plant(ui/shop.json "\"picture\": \"yuanbao2.png\"" "\"picture\": \"nosuch2.png\"" "\"nosuch2.png\" is not in the tree")

# Pictures: a JPEG under a PNG's name is no picture the game decodes.
file(COPY_FILE ${FIXTURES}/images/solid.jpg ${COPY}/ui/zb303.png)
list(APPEND expected "ui/cloth.json|the picture \"zb303.png\" does not decode (not a PNG or texture container")

# UI files
plant(ui/FuBeninfo_1.json "\"Button_play\"" "\"Button_go\"" "widget \"Button_play\": missing")
plant(ui/FuBeninfo_1.json "\"text\": \"经验\"" "\"text\": \"经验${unassigned}\"" "lacks")
list(APPEND expected "i18n/en.po|msgid \"经验${unassigned}\": no translation: ui/FuBeninfo_1.json Text_xp shows it")

# Translations: an entry left untranslated, one marked fuzzy, a format that lost its argument, one
# with an argument more, a glyph the font lacks, and a translated picture gone.
plant(i18n/en.po "msgstr \"Not enough gold\"" "msgstr \"\"" "msgid \"金币不够\": not translated: game/texts/Texts.h kNotEnoughGold")
plant(i18n/en.po "msgid \"技能点数不足\"" "#, fuzzy\nmsgid \"技能点数不足\"" "msgid \"技能点数不足\": marked fuzzy")
plant(i18n/en.po "msgstr \"Commander: %s\"" "msgstr \"Commander\""
      "msgid \"守城主帅:%s\": the translation takes 0 arguments where the original takes 1, so the original is shown")
plant(i18n/en.po "msgstr \"Attack bonus: %d%%\"" "msgstr \"Attack bonus: %d%% %s\""
      "msgid \"攻击加成:%d%%\": the translation takes 2 arguments where the original takes 1")
plant(i18n/en.po "msgstr \"HP\"" "msgstr \"HP${unassigned}\"" "msgid \"生命\": the default font lacks")
file(REMOVE ${COPY}/i18n/en/ui/start_1.png)
list(APPEND expected "i18n/en/ui/start_1.png|is not in the tree: the en texts of ui/start_1.png are not shown")
plant(ui/skillsUp_1.json "{\"kind\": \"Text\", \"name\": \"Label_next\"" "{\"kind\": \"ImageView\", \"name\": \"Label_next\""
      "is an ImageView, the skills page takes it as a Text")

execute_process(COMMAND ${HERO} --check --assets ${COPY} OUTPUT_VARIABLE output RESULT_VARIABLE status
                ENCODING UTF-8)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "hero --check on the broken tree exited with ${status}, not 1:\n${output}")
endif()
string(REGEX REPLACE "\n$" "" output "${output}")
# One list item a line: a semicolon inside a line must not split it.
string(REPLACE ";" "," lines "${output}")
string(REPLACE "\n" ";" lines "${lines}")
list(POP_BACK lines summary)
set(failures "")
foreach(fault IN LISTS expected)
  string(FIND "${fault}" "|" bar)
  string(SUBSTRING "${fault}" 0 ${bar} name)
  math(EXPR from "${bar} + 1")
  string(SUBSTRING "${fault}" ${from} -1 says)
  string(REPLACE "&&" ";" pieces "${says}")
  set(found 0)
  foreach(line IN LISTS lines)
    string(FIND "${line}" "${name}: " at_file)
    set(holds_all 1)
    foreach(piece IN LISTS pieces)
      string(FIND "${line}" "${piece}" at_piece)
      if(at_piece EQUAL -1)
        set(holds_all 0)
      endif()
    endforeach()
    if(at_file EQUAL 0 AND holds_all)
      math(EXPR found "${found} + 1")
    endif()
  endforeach()
  if(NOT found EQUAL 1)
    string(APPEND failures "  ${name} (${says}): reported ${found} times\n")
  endif()
endforeach()
list(LENGTH lines reported)
list(LENGTH expected planted)
if(NOT reported EQUAL planted)
  string(APPEND failures "  ${reported} problem lines for ${planted} planted faults\n")
endif()
if(failures)
  message(FATAL_ERROR "hero --check on the broken tree:\n${failures}its output:\n${output}")
endif()
message(STATUS "${planted} planted faults, each reported once: ${summary}")
