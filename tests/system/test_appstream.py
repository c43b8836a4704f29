#!/usr/bin/env python3
"""The AppStream metainfo as a software centre meets it.

appstreamcli validates the file with every pedantic hint and must have nothing
at all to say; it also validates it in a tree beside the menu entry and icon,
as installed, which checks the file's name against the component ID. The newest
release is the program's version, the summaries fit in 35 characters, every
language listed has a catalogue and every catalogue is listed, and every
screenshot names a PNG picture of resources/screenshots/ that is in the source
tree, in the languages of the default screenshot, each with its caption.

usage: test_appstream.py SOURCE_DIR VERSION
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

APP_ID = "org.amuletta.Amuletta"  # the menu entry and the icon
COMPONENT_ID = "org.amuletta.amuletta"
SCREENSHOT_FOLDER = "resources/screenshots/"
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
MAX_SUMMARY = 35

failures = []


def fail(text):
    print(f"FAIL: {text}", flush=True)
    failures.append(text)


def validate(*args):
    """Runs appstreamcli validate or validate-tree with every hint shown; it
    must exit 0 and say only that the validation succeeded, without counts."""
    command = ["appstreamcli", *args]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120,
                            env=dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE=""))
    said = [line for line in (result.stdout + result.stderr).splitlines() if line.strip()]
    successful = [line for line in said if re.search(r"Validation was successful\.$", line)]
    if result.returncode != 0 or len(successful) != 1 or len(said) != 1:
        fail(f"{' '.join(command[1:3])} exited with {result.returncode} and said:\n  " +
             "\n  ".join(said))


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    if len(header) < 24 or header[:8] != PNG_SIGNATURE or header[12:16] != b"IHDR":
        return None
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def check_tree(source_dir, metainfo, work):
    """Metainfo, menu entry and icon where a system keeps them."""
    share = os.path.join(work, "usr", "share")
    for folder in ("metainfo", "applications", "icons/hicolor/scalable/apps"):
        os.makedirs(os.path.join(share, folder))
    shutil.copy(metainfo, os.path.join(share, "metainfo"))
    shutil.copy(os.path.join(source_dir, "resources", APP_ID + ".svg"),
                os.path.join(share, "icons/hicolor/scalable/apps"))
    with open(os.path.join(source_dir, "resources", APP_ID + ".desktop.in"),
              encoding="utf-8") as entry:
        text = entry.read()
    text = text.replace("@AMULETTA_EXEC@", "Amuletta").replace("@AMULETTA_HELP_DIR@",
                                                               "/usr/share/amuletta")
    with open(os.path.join(share, "applications", APP_ID + ".desktop"), "w",
              encoding="utf-8") as entry:
        entry.write(text)
    validate("validate-tree", "--pedantic", "--no-net", work)


def check_content(source_dir, root, version):
    # Software centres cut longer summaries; appstreamcli 0.16 says nothing.
    for summary in root.findall("summary"):
        if len(summary.text) > MAX_SUMMARY:
            fail(f"the summary '{summary.text}' is longer than {MAX_SUMMARY} characters")
    if root.findtext("id") != COMPONENT_ID:
        fail(f"the component ID is '{root.findtext('id')}', not {COMPONENT_ID}")
    launchable = root.findtext("launchable[@type='desktop-id']")
    if launchable != APP_ID + ".desktop":
        fail(f"the metainfo launches '{launchable}', not {APP_ID}.desktop")

    releases = root.findall("releases/release")
    if not releases or releases[0].get("version") != version:
        fail(f"the newest release is {releases[0].get('version') if releases else 'missing'}, "
             f"not the program's version {version}")

    catalogues = {match.group(1) for name in os.listdir(os.path.join(source_dir, "translations"))
                  if (match := re.fullmatch(r"amuletta_(\w+)\.ts", name))}
    listed = [lang.text for lang in root.findall("languages/lang")]
    if sorted(listed) != sorted(catalogues | {"en"}):
        fail(f"the languages listed, {sorted(listed)}, are not English and those of the "
             f"catalogues, {sorted(catalogues)}")

    screenshots = root.findall("screenshots/screenshot")
    defaults = [shot for shot in screenshots if shot.get("type") == "default"]
    if len(defaults) != 1:
        fail("there is not exactly one default screenshot")
    # Every screenshot in the languages of the default one.
    langs = {image.get(XML_LANG) for image in defaults[0].findall("image")} if defaults else set()
    for shot in screenshots:
        caption = shot.findtext("caption") or "(no caption)"
        caption_langs = {c.get(XML_LANG) for c in shot.findall("caption")}
        images = shot.findall("image")
        if {image.get(XML_LANG) for image in images} != langs:
            fail(f"the screenshot '{caption}' is not in the languages of the default one")
        for image in images:
            lang = image.get(XML_LANG)
            if lang not in caption_langs:
                fail(f"the screenshot '{caption}' has a picture in '{lang}' without a caption")
            url = (image.text or "").strip()
            at = url.find("/" + SCREENSHOT_FOLDER)
            if not url.startswith("https://") or at < 0:
                fail(f"the screenshot '{caption}' names {url}, not a file of {SCREENSHOT_FOLDER}")
                continue
            path = os.path.join(source_dir, url[at + 1:])
            if not os.path.isfile(path):
                fail(f"the screenshot '{caption}' names {url}, and there is no {url[at + 1:]}")
            elif png_size(path) is None:
                fail(f"{url[at + 1:]} is not a PNG picture")


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 1
    source_dir, version = os.path.abspath(argv[1]), argv[2]
    if shutil.which("appstreamcli") is None:
        print("FAIL: appstreamcli is not installed (package appstream)")
        return 1
    metainfo = os.path.join(source_dir, "resources", COMPONENT_ID + ".metainfo.xml")
    validate("validate", "--pedantic", "--no-net", metainfo)
    with tempfile.TemporaryDirectory(prefix="amuletta-appstream.") as work:
        check_tree(source_dir, metainfo, work)
    check_content(source_dir, ElementTree.parse(metainfo).getroot(), version)
    if failures:
        print(f"{len(failures)} check(s) failed")
        return 1
    print("AppStream metainfo OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
