<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>EstimationPage</name>
    <message>
        <source>Copy sentence</source>
        <translation>文をコピー</translation>
    </message>
    <message>
        <source>Fit m&amp;ap...</source>
        <translation>フィットマップ(&amp;A)...</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>その他:</translation>
    </message>
</context>
<context>
    <name>TableEditor</name>
    <message>
        <source>Type Ctrl+Tab for a tab</source>
        <translation>TABの入力はCtrlキー + Tabキーで</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>carvex::BackgroundWork</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Cancelling...</source>
        <translation>キャンセルしています...</translation>
    </message>
</context>
<context>
    <name>carvex::CalculationPage</name>
    <message>
        <source>Moles per mole of the compound. Empty: 0.</source>
        <translation>化合物1モルあたりのモル数。空欄: 0。</translation>
    </message>
    <message>
        <source>The weight to convert to moles (g), or the moles to convert to a weight (mol).</source>
        <translation>モル数に換算する重量 (g)、または重量に換算するモル数 (mol)。</translation>
    </message>
</context>
<context>
    <name>carvex::CheckDialog</name>
    <message>
        <source>p. %1, %2</source>
        <translation>%1 ページ %2 行</translation>
    </message>
    <message>
        <source>Not readable: %1</source>
        <translation>読めません: %1</translation>
    </message>
    <message>
        <source>Holds.</source>
        <translation>問題なし。</translation>
    </message>
    <message>
        <source>Save plot...</source>
        <translation>図を保存...</translation>
    </message>
    <message>
        <source>Carvex 3 - Check analyses in a text</source>
        <translation>Carvex 3 - 文章中の元素分析の確認</translation>
    </message>
    <message>
        <source>Paste the experimental section here, or open a text or PDF.</source>
        <translation>実験の項をここに貼り付けるか、テキストか PDF を開きます。</translation>
    </message>
    <message>
        <source>Text to check</source>
        <translation>確認する文章</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>組成式</translation>
    </message>
    <message>
        <source>Problems</source>
        <translation>問題</translation>
    </message>
    <message>
        <source>Analyses found</source>
        <translation>見つかった元素分析</translation>
    </message>
    <message>
        <source>Open text or PDF...</source>
        <translation>テキストか PDF を開く...</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Texts and PDFs (*.txt *.text *.md *.tex *.pdf)</source>
        <translation>テキストと PDF (*.txt *.text *.md *.tex *.pdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Save the plot</source>
        <translation>図の保存</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>The plot could not be saved as %1.</source>
        <translation>図を %1 として保存できませんでした。</translation>
    </message>
</context>
<context>
    <name>carvex::DeviationPlot</name>
    <message>
        <source>Found minus calcd of every analysis</source>
        <translation>すべての分析の実測値 − 計算値</translation>
    </message>
    <message>
        <source>No found values to plot.</source>
        <translation>図にする実測値がありません。</translation>
    </message>
    <message>
        <source>Found − calcd (%), grey: within ±%1 %</source>
        <translation>実測値 − 計算値 (%)、灰色: ±%1 % 以内</translation>
    </message>
    <message>
        <source>other</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>analyses, in the order of the table</source>
        <translation>分析 (表の順)</translation>
    </message>
</context>
<context>
    <name>carvex::EstimationPage</name>
    <message>
        <source>Carbon found by the analysis, in %; replicates as 71.32/71.40. Empty: not determined.</source>
        <translation>分析で得た炭素の値 (%)。繰り返し測定は 71.32/71.40 のように。空欄: 測定なし。</translation>
    </message>
    <message>
        <source>Hydrogen found by the analysis, in %; replicates as 7.75/7.81. Empty: not determined.</source>
        <translation>分析で得た水素の値 (%)。繰り返し測定は 7.75/7.81 のように。空欄: 測定なし。</translation>
    </message>
    <message>
        <source>Nitrogen found by the analysis, in %; replicates as 4.10/4.12. Empty: 0 %, or not determined when S is given.</source>
        <translation>分析で得た窒素の値 (%)。繰り返し測定は 4.10/4.12 のように。空欄: 0 %、S があるときは測定なし。</translation>
    </message>
    <message>
        <source>Sulfur found by the analysis, in %; replicates as 12.30/12.36. Empty: not determined.</source>
        <translation>分析で得た硫黄の値 (%)。繰り返し測定は 12.30/12.36 のように。空欄: 測定なし。</translation>
    </message>
    <message>
        <source>The verdict of the fit</source>
        <translation>当てはめの判定</translation>
    </message>
    <message>
        <source>The journal sentence, to copy</source>
        <translation>コピーする学術誌の文</translation>
    </message>
    <message>
        <source>Other elements found, each named before its value and separated by ;: Cl 12.31; P 4.50 (O, F, Cl, Br, I, P; S too where its own field is empty). The sentences name them after C, H and N, in this order.</source>
        <translation>その他の元素の実測値。元素記号の後に値を書き、; で区切ります: Cl 12.31; P 4.50 (O、F、Cl、Br、I、P。S は専用の欄が空のときのみ)。文では C、H、N の後にこの順で並びます。</translation>
    </message>
    <message>
        <source>The smallest amount searched, in moles per mole of the compound (an inert residue: in % of the sample). Empty: 0.</source>
        <translation>探索する最小の量 (化合物 1 モルあたりのモル数。不燃性残渣は試料に対する %)。空欄: 0。</translation>
    </message>
    <message>
        <source>The largest amount searched. Empty: 1 (an inert residue: 10), or the INIT amount when INIT is given.</source>
        <translation>探索する最大の量。空欄: 1 (不燃性残渣は 10)。INIT があるときは INIT の量。</translation>
    </message>
    <message>
        <source>The step between the amounts searched. Empty: 0.05 (an inert residue: 0.1).</source>
        <translation>探索する量の刻み。空欄: 0.05 (不燃性残渣は 0.1)。</translation>
    </message>
</context>
<context>
    <name>carvex::FitMapDialog</name>
    <message>
        <source>Carvex 3 - Fit map</source>
        <translation>Carvex 3 - フィットマップ</translation>
    </message>
    <message>
        <source>Across:</source>
        <translation>横軸:</translation>
    </message>
    <message>
        <source>Up:</source>
        <translation>縦軸:</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>許容誤差:</translation>
    </message>
    <message>
        <source>Choose two different components.</source>
        <translation>異なる二つの成分を選んでください。</translation>
    </message>
    <message>
        <source>Across: %1 %2 to %3. Up: %4 %5 to %6. Black line: %7 %; disc: the search&apos;s best; squares: the explanations in this plane.</source>
        <translation>横軸: %1 %2～%3。縦軸: %4 %5～%6。黒線: %7 %、円: 探索の最良点、四角: この平面にある説明。</translation>
    </message>
    <message>
        <source>%1 %2, %3 %4: largest error %5 %</source>
        <translation>%1 %2、%3 %4: 最大誤差 %5 %</translation>
    </message>
    <message>
        <source>Zoom to the fit</source>
        <translation>許容誤差内の領域を拡大</translation>
    </message>
    <message>
        <source>%1 is held at %2, the search&apos;s best.</source>
        <translation>%1 は探索の最良値 %2 に固定。</translation>
    </message>
    <message>
        <source>Every point of this map lies beyond %1 %, the top of the scale.</source>
        <translation>このマップのどの点も目盛りの上限%1 %を超えています。</translation>
    </message>
</context>
<context>
    <name>carvex::FitSettingsDialog</name>
    <message>
        <source>Fit settings</source>
        <translation>フィットの設定</translation>
    </message>
    <message>
        <source>The journal&apos;s own tolerance</source>
        <translation>学術誌の許容誤差を使う</translation>
    </message>
    <message>
        <source>Tolerance:</source>
        <translation>許容誤差:</translation>
    </message>
    <message>
        <source>The scatter is the analyser&apos;s standard deviation: a component is believed only when it explains the found values better than this scatter does.</source>
        <translation>ばらつきは分析装置の標準偏差です。成分は、このばらつきで説明できる以上に実測値をよく説明するときだけ採用されます。</translation>
    </message>
    <message>
        <source>Scatter of %1:</source>
        <translation>%1のばらつき:</translation>
    </message>
</context>
<context>
    <name>carvex::HelpDialog</name>
    <message>
        <source>Carvex 3 - Help</source>
        <translation>Carvex 3 - ヘルプ</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The help page&apos;s language code: ja for the Japanese help.</extracomment>
        <translation>ja</translation>
    </message>
    <message>
        <source>The help page could not be read: %1</source>
        <translation>ヘルプのページを読めませんでした: %1</translation>
    </message>
</context>
<context>
    <name>carvex::MainMenu</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Save results</source>
        <translation>結果の記録(&amp;S)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>元に戻す(&amp;U)	Ctrl+Z</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>切り取り(&amp;T)	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>コピー(&amp;C)	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>貼り付け(&amp;P)	Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Delete	Ctrl+D</source>
        <translation>削除(&amp;D)	Ctrl+D</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Carvex</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>オプション(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>やり直し(&amp;R)	Ctrl+Y</translation>
    </message>
    <message>
        <source>Select &amp;All	Ctrl+A</source>
        <translation>すべて選択(&amp;A)	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Open batch file...</source>
        <translation>バッチファイルを開く(&amp;O)...</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>最近のファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>一覧を消去(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Report style</source>
        <translation>表示(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;All styles</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>ACS and &amp;Pharmaceutical Society of Japan</source>
        <translation>ACS方式+日本薬学会方式(&amp;P)</translation>
    </message>
    <message>
        <source>A&amp;CS</source>
        <translation>ACS方式(&amp;C)</translation>
    </message>
    <message>
        <source>Pharmaceutical &amp;Society of Japan</source>
        <translation>日本薬学会方式(&amp;S)</translation>
    </message>
    <message>
        <source>C&amp;hemical Society of Japan</source>
        <translation>日本化学会方式(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Journal sentence</source>
        <translation>学術誌の文(&amp;J)</translation>
    </message>
    <message>
        <source>&amp;ACS</source>
        <translation>ACS方式(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;RSC</source>
        <translation>RSC方式(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Calculate 1/3 and 2/3</source>
        <translation>1/3、2/3を計算する(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Minimise the sum of errors</source>
        <translation>誤差の和を最小にする(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Ignore letter case</source>
        <translation>大文字と小文字を区別しない(&amp;I)</translation>
    </message>
    <message>
        <source>Check &amp;Water at start</source>
        <translation>起動時にWaterのチェックをONにする(&amp;W)</translation>
    </message>
    <message>
        <source>Show the &amp;three best</source>
        <translation>誤差の小さなものを3個表示する(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Edit cvx.dat</source>
        <translation>cvx.datの編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Elements</source>
        <translation>元素の編集(&amp;E)</translation>
    </message>
    <message>
        <source>A&amp;bbreviations</source>
        <translation>略号の編集(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Solvents</source>
        <translation>溶媒の編集(&amp;S)</translation>
    </message>
    <message>
        <source>Fit m&amp;ap...</source>
        <translation>フィットマップ(&amp;A)...</translation>
    </message>
    <message>
        <source>Fit &amp;settings...</source>
        <translation>フィットの設定(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Batch calculation...</source>
        <translation>バッチ計算(&amp;B)</translation>
    </message>
    <message>
        <source>Carvex &amp;help</source>
        <translation>Carvex のヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Online help</source>
        <translation>オンラインヘルプ(&amp;O)</translation>
    </message>
    <message>
        <source>Check &amp;analyses in a text...</source>
        <translation>文章中の元素分析の確認(&amp;A)...</translation>
    </message>
</context>
<context>
    <name>carvex::MainWindow</name>
    <message>
        <source>Records not run...</source>
        <translation>実行しなかったレコード...</translation>
    </message>
    <message>
        <source>Carvex 3 batch file</source>
        <translation>Carvex 3 バッチファイル</translation>
    </message>
    <message>
        <source>cvx.dat could not be written. The change holds until Carvex closes; the file keeps its old tables.</source>
        <translation>cvx.datに書き込めませんでした。変更はCarvexを閉じるまで有効です。ファイルは元の表のままです。</translation>
    </message>
    <message>
        <source>Save the results?</source>
        <translation>結果を記録しますか?</translation>
    </message>
    <message>
        <source>The list of recent files could not be kept: %1</source>
        <translation>最近のファイルの一覧を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>No browser could be started for %1; Help &gt; Carvex help (F1) shows the help that comes with the program.</source>
        <translation>%1 を開くブラウザーを起動できませんでした。ヘルプ &gt; Carvex のヘルプ (F1) で、プログラムに付属のヘルプを表示できます。</translation>
    </message>
    <message>
        <source>Carvex3 Result</source>
        <translation>Carvex3 結果</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
</context>
<context>
    <name>carvex::TableEditor</name>
    <message>
        <source>Edit elements</source>
        <translation>元素の編集</translation>
    </message>
    <message>
        <source>Edit abbreviations</source>
        <translation>略号の編集</translation>
    </message>
    <message>
        <source>Edit solvents</source>
        <translation>溶媒の編集</translation>
    </message>
    <message>
        <source>Carvex needs carbon (6) first and hydrogen (1) second in the element list, and nitrogen (7) and oxygen (8) in it; without them every analysis gives wrong figures.

Save this list anyway?</source>
        <translation>元素のリストには、1番目に炭素(6)、2番目に水素(1)があり、窒素(7)と酸素(8)が含まれている必要があります。これらがないと、すべての分析が誤った数値になります。

このリストを保存しますか?</translation>
    </message>
    <message>
        <source>Throw away the changes to this table?</source>
        <translation>この表への変更を破棄しますか?</translation>
    </message>
</context>
<context>
    <name>carvex::messages</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>CHN elemental analysis calculator for chemists.</source>
        <translation>化学者のためのCHN元素分析計算ソフト。</translation>
    </message>
    <message>
        <source>The latest version is %1.</source>
        <translation>最新バージョンは%1です。</translation>
    </message>
    <message>
        <source>%1 is not in the element table.</source>
        <translation>%1は元素の表にありません。</translation>
    </message>
    <message>
        <source>Not understood from &quot;%1&quot; on.</source>
        <translation>「%1」以降を読めません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number.</source>
        <translation>%1: 「%2」は数値ではありません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not between 0 and 100.</source>
        <translation>%1: 「%2」は0から100の間にありません。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is negative.</source>
        <translation>%1: 「%2」が負の値です。</translation>
    </message>
    <message>
        <source>%1 record: %2 run.</source>
        <translation>%1件のレコード: %2件を実行しました。</translation>
    </message>
    <message>
        <source>%1 records: %2 run.</source>
        <translation>%1件のレコード: %2件を実行しました。</translation>
    </message>
    <message>
        <source>%1 record: %2 run, %3 not run; first: %4</source>
        <translation>%1件のレコード: %2件を実行、%3件は未実行。最初の未実行: %4</translation>
    </message>
    <message>
        <source>%1 records: %2 run, %3 not run; first: %4</source>
        <translation>%1件のレコード: %2件を実行、%3件は未実行。最初の未実行: %4</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1行目: %2</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>...ほか%1件。</translation>
    </message>
    <message>
        <source>%1 block of the oldest results was dropped to keep the results within 64 MiB.</source>
        <translation>結果を64 MiB以内に保つため、最も古い結果を%1ブロック削除しました。</translation>
    </message>
    <message>
        <source>%1 blocks of the oldest results were dropped to keep the results within 64 MiB.</source>
        <translation>結果を64 MiB以内に保つため、最も古い結果を%1ブロック削除しました。</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1を開けません: %2</translation>
    </message>
    <message>
        <source>a folder, not a regular file</source>
        <translation>通常のファイルではなくフォルダーです</translation>
    </message>
    <message>
        <source>a FIFO, not a regular file</source>
        <translation>通常のファイルではなくFIFOです</translation>
    </message>
    <message>
        <source>a socket, not a regular file</source>
        <translation>通常のファイルではなくソケットです</translation>
    </message>
    <message>
        <source>a device, not a regular file</source>
        <translation>通常のファイルではなくデバイスです</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>%1バイトを超えています</translation>
    </message>
    <message>
        <source>larger than %1 MiB</source>
        <translation>%1 MiBを超えています</translation>
    </message>
    <message>
        <source>the file could not be read</source>
        <translation>ファイルを読めませんでした</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>no temporary file could be made</source>
        <translation>一時ファイルを作れませんでした</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1
The options are the defaults.</source>
        <translation>%1
オプションは既定値になります。</translation>
    </message>
    <message>
        <source>I/O Error CVX.dat
%1</source>
        <translation>I/O Error CVX.dat
%1</translation>
    </message>
    <message>
        <source>%1: %2 of %3 records</source>
        <translation>%1: %3件中%2件のレコード</translation>
    </message>
    <message>
        <source>The atomic weight of %1, %2, is not above 0 and below 1000.</source>
        <translation>%1の原子量%2は、0より大きく1000未満の範囲にありません。</translation>
    </message>
    <message>
        <source>The solvent formulas together nest their groups too deeply to be read.</source>
        <translation>溶媒の組成式全体で括弧の入れ子が深すぎて読めません。</translation>
    </message>
    <message>
        <source>%1 of %2 candidates searched</source>
        <translation>%2個の候補のうち%1個を探索しました</translation>
    </message>
    <message>
        <source>Cancelled: %1 record not run.</source>
        <translation>キャンセルしました: %1件のレコードは未実行です。</translation>
    </message>
    <message>
        <source>Cancelled: %1 records not run.</source>
        <translation>キャンセルしました: %1件のレコードは未実行です。</translation>
    </message>
    <message>
        <source>Still working: wait for the search or batch to end, or cancel it.</source>
        <translation>処理中です: 探索かバッチが終わるのを待つか、キャンセルしてください。</translation>
    </message>
    <message>
        <source>The line is longer than %1 characters.</source>
        <translation>行が%1文字を超えています。</translation>
    </message>
    <message>
        <source>Field %1 is longer than %2 characters.</source>
        <translation>フィールド%1が%2文字を超えています。</translation>
    </message>
    <message>
        <source>solvent 1</source>
        <translation>溶媒1</translation>
    </message>
    <message>
        <source>solvent 2</source>
        <translation>溶媒2</translation>
    </message>
    <message>
        <source>water</source>
        <translation>水</translation>
    </message>
    <message>
        <source>The STEP of %1 must be a number greater than 0.</source>
        <translation>%1のSTEPは0より大きい数値でなければなりません。</translation>
    </message>
    <message>
        <source>The INIT and END of %1 must be finite numbers.</source>
        <translation>%1のINITとENDは有限の数値でなければなりません。</translation>
    </message>
    <message>
        <source>The range of %1 gives more than %2 amounts; use a larger STEP.</source>
        <translation>%1の範囲では量が%2個を超えます。STEPを大きくしてください。</translation>
    </message>
    <message>
        <source>the formula alone</source>
        <translation>組成式のみ</translation>
    </message>
    <message>
        <source>No fit to map: press GO on ESTIMATION first.</source>
        <translation>マップにする結果がありません。先にESTIMATIONでGOを押してください。</translation>
    </message>
    <message>
        <source>The fit map needs two components: two solvents, or a solvent and water.</source>
        <translation>フィットマップには二つの成分が必要です: 溶媒二つ、または溶媒と水。</translation>
    </message>
    <message>
        <source>Cancelled.</source>
        <translation>キャンセルしました。</translation>
    </message>
    <message>
        <source>No formula given.</source>
        <translation>組成式がありません。</translation>
    </message>
    <message>
        <source>%1 holds no carbon or hydrogen.</source>
        <translation>%1には炭素も水素も含まれていません。</translation>
    </message>
    <message>
        <source>No amounts within the ranges come near the found values.</source>
        <translation>範囲内のどの量も実測値に近づきません。</translation>
    </message>
    <message>
        <source>The groups of the formula are nested too deeply to multiply out.</source>
        <translation>組成式の括弧の入れ子が深すぎて展開できません。</translation>
    </message>
    <message>
        <source>%1 read as %2 and %3; write [%4] for the element %4.</source>
        <translation>%1を%2と%3として読みました。元素%4の場合は[%4]と書いてください。</translation>
    </message>
    <message>
        <source>The formula of the solvent %1 cannot be read: %2</source>
        <translation>溶媒%1の組成式を読めません: %2</translation>
    </message>
    <message>
        <source>The formula of the abbreviation %1 cannot be read: %2</source>
        <translation>略号%1の組成式を読めません: %2</translation>
    </message>
    <message>
        <source>%1%2 read as %3; write · for an adduct.</source>
        <translation>%1%2を%3として読みました。付加物には·を使ってください。</translation>
    </message>
    <message>
        <source>The file ends after %1 of its %2 records.</source>
        <translation>ファイルは%2件のレコードのうち%1件で終わっています。</translation>
    </message>
    <message>
        <source>%1
%2</source>
        <translation>%1
%2</translation>
    </message>
    <message>
        <source>These lines break the table&apos;s rules and would be left out:
%1

Save the table without them?</source>
        <translation>次の行は表の規則に合わないため、除かれます:
%1

これらの行を除いて表を保存しますか?</translation>
    </message>
    <message>
        <source>The first line must give the number of records; nothing ran.</source>
        <translation>1行目にはレコードの件数が必要です。何も実行しませんでした。</translation>
    </message>
    <message>
        <source>A count holds one point at most: &quot;%1&quot;.</source>
        <translation>数に小数点は一つまでです: 「%1」。</translation>
    </message>
    <message>
        <source>The full stop at the end is left out.</source>
        <translation>末尾のピリオドは読みませんでした。</translation>
    </message>
    <message>
        <source>The full stop in %1 can be an adduct dot or a decimal point: write %2 or %3.</source>
        <translation>%1のピリオドは付加物の点とも小数点とも読めます。%2または%3と書いてください。</translation>
    </message>
    <message>
        <source>%1 can be %2 or %3: write %4 or %5.</source>
        <translation>%1は%2とも%3とも読めます。%4または%5と書いてください。</translation>
    </message>
    <message>
        <source>%1 read as %2.</source>
        <translation>%1を%2として読みました。</translation>
    </message>
    <message>
        <source>Atomic weights: CIAAW 2021 (2024 revisions).</source>
        <translation>原子量: CIAAW 2021（2024年改訂）。</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>ほか%1</translation>
    </message>
    <message>
        <source>Atomic weights: CIAAW 2021 (2024 revisions); edited: %1.</source>
        <translation>原子量: CIAAW 2021（2024年改訂）、編集済み: %1。</translation>
    </message>
    <message>
        <source>%1 is not a solvent of the table.</source>
        <translation>%1は溶媒の表にありません。</translation>
    </message>
    <message>
        <source>%1 is not a solvent of the table (%2?).</source>
        <translation>%1は溶媒の表にありません（%2?）。</translation>
    </message>
    <message>
        <source>%1 is not a solvent of the table: water has fields of its own.</source>
        <translation>%1は溶媒の表にありません。水には専用の欄があります。</translation>
    </message>
    <message>
        <source>Water is off: the water given in %1 record was not used (line %2).</source>
        <translation>Waterがオフのため、%1件のレコードの水を使いませんでした（%2行目）。</translation>
    </message>
    <message>
        <source>Water is off: the water given in %1 records was not used (first: line %2).</source>
        <translation>Waterがオフのため、%1件のレコードの水を使いませんでした（最初: %2行目）。</translation>
    </message>
    <message>
        <source>The water ratio is not used: Water is not checked.</source>
        <translation>Waterがチェックされていないため、水の比を使いませんでした。</translation>
    </message>
    <message>
        <source>A formula cannot hold blanks in a batch file: &quot;%1&quot;.</source>
        <translation>バッチファイルの組成式には空白を入れられません: 「%1」。</translation>
    </message>
    <message>
        <source>%1 About as good: %2.</source>
        <translation>%1 同程度に良い説明: %2。</translation>
    </message>
    <message>
        <source>The %1 amounts that fit about as well reach the %2 of its range; widen the range.</source>
        <translation>同程度に合う%1の量が範囲の%2に達しています。範囲を広げてください。</translation>
    </message>
    <message>
        <source>not understood, the default is used: &quot;%1&quot;</source>
        <translation>読めないため既定値を使います: 「%1」</translation>
    </message>
    <message>
        <source>The results were not saved: %1</source>
        <translation>結果を保存できませんでした: %1</translation>
    </message>
    <message>
        <source>%1 runs as soon as the search or batch going on ends.</source>
        <translation>実行中の検索またはバッチが終わりしだい %1 を実行します。</translation>
    </message>
    <message>
        <source>the data does not follow the file&apos;s format here</source>
        <translation>ここでデータがファイルの書式に従っていません</translation>
    </message>
    <message>
        <source>Older results (%1 MiB) are not shown here; they are kept and saved with the others.</source>
        <translation>古い結果（%1 MiB）はここに表示していません。ほかの結果とともに保持され、保存されます。</translation>
    </message>
    <message>
        <source>Older results (%1 KiB) are not shown here; they are kept and saved with the others.</source>
        <translation>古い結果（%1 KiB）はここに表示していません。ほかの結果とともに保持され、保存されます。</translation>
    </message>
    <message>
        <source>The ranges give %1 combinations, which fit so much alike that more than %2 would have to be tried one by one; use a larger STEP or narrower ranges.</source>
        <translation>範囲の組み合わせは %1 通りですが、どれもほとんど同じように合うため、%2 通りを超えて一つずつ試す必要があります。STEP を大きくするか、範囲を狭めてください。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; gives more than three values; give one, or two or three separated by /.</source>
        <translation>%1: 「%2」の値が3つを超えています。1つ、または / で区切って2つか3つ入力してください。</translation>
    </message>
    <message>
        <source>Found %1 %2: the mean of %3 values, %4 to %5.</source>
        <translation>実測 %1 %2: %3 回の測定の平均、%4 から %5。</translation>
    </message>
    <message>
        <source>The %1 replicates differ by %2, more than the analyser&apos;s scatter (%3) explains: check the sample and the analysis.</source>
        <translation>%1 の繰り返し測定の差は %2 で、分析装置のばらつき (%3) では説明できません。試料と分析を確かめてください。</translation>
    </message>
    <message>
        <source>Best explained by %1, weight %4: largest error %2, within %3.</source>
        <translation>最もよく説明するのは%1 (重み%4) です: 最大誤差%2、%3以内。</translation>
    </message>
    <message>
        <source>Best explained by %1, weight %5: largest error %2, outside %3; %4 is within it.</source>
        <translation>最もよく説明するのは%1 (重み%5) です: 最大誤差%2、%3を超えています。%4は範囲内です。</translation>
    </message>
    <message>
        <source>Best explained by %1, weight %4: largest error %2, outside %3; nothing searched is within it.</source>
        <translation>最もよく説明するのは%1 (重み%4) です: 最大誤差%2、%3を超えています。探索した中に範囲内のものはありません。</translation>
    </message>
    <message>
        <source>%1 (largest error %2, weight %3)</source>
        <translation>%1（最大誤差%2、重み%3）</translation>
    </message>
    <message>
        <source>The candidate list ranks by the sum of the errors and puts %1 first; the verdict weighs the errors against the analyser&apos;s scatter, with a cost for each component.</source>
        <translation>候補の一覧は誤差の和で順位を付け、%1を先頭にしています。判定は誤差を分析装置のばらつきで量り、成分ごとにコストを加えます。</translation>
    </message>
    <message>
        <source>The candidate list ranks by the largest error and puts %1 first; the verdict weighs the errors against the analyser&apos;s scatter, with a cost for each component.</source>
        <translation>候補の一覧は最大誤差で順位を付け、%1を先頭にしています。判定は誤差を分析装置のばらつきで量り、成分ごとにコストを加えます。</translation>
    </message>
    <message>
        <source>%1 END %2 is below INIT %3: only %3 was searched.</source>
        <translation>%1 の END %2 が INIT %3 より小さいため、%3 だけを探索しました。</translation>
    </message>
    <message>
        <source>%1 END %2 with INIT 0 stands for the default range: 0 to 1 was searched.</source>
        <translation>%1 の END %2 は INIT 0 とともに既定の範囲を表すため、0 から 1 まで探索しました。</translation>
    </message>
    <message>
        <source>%1 STEP %2 stands for the default step: steps of 0.05 were searched.</source>
        <translation>%1 の STEP %2 は既定の刻みを表すため、0.05 刻みで探索しました。</translation>
    </message>
    <message>
        <source>SOLVENT 2 is the same solvent as SOLVENT 1: it was searched once, over the SOLVENT 1 range.</source>
        <translation>SOLVENT 2 は SOLVENT 1 と同じ溶媒のため、SOLVENT 1 の範囲で一度だけ探索しました。</translation>
    </message>
    <message>
        <source>The ranges of %1 record were searched otherwise than written: %2</source>
        <translation>%1 件のレコードの範囲を、書かれたものとは違う形で探索しました: %2</translation>
    </message>
    <message>
        <source>The ranges of %1 records were searched otherwise than written; first: %2</source>
        <translation>%1 件のレコードの範囲を、書かれたものとは違う形で探索しました。最初: %2</translation>
    </message>
    <message>
        <source>%1 files: %2 record: %3 run.</source>
        <translation>%1ファイル、%2件のレコード: %3件を実行しました。</translation>
    </message>
    <message>
        <source>%1 files: %2 records: %3 run.</source>
        <translation>%1ファイル、%2件のレコード: %3件を実行しました。</translation>
    </message>
    <message>
        <source>%1 files: %2 record: %3 run, %4 not run; first: %5</source>
        <translation>%1ファイル、%2件のレコード: %3件を実行、%4件は未実行。最初の未実行: %5</translation>
    </message>
    <message>
        <source>%1 files: %2 records: %3 run, %4 not run; first: %5</source>
        <translation>%1ファイル、%2件のレコード: %3件を実行、%4件は未実行。最初の未実行: %5</translation>
    </message>
    <message>
        <source>%1 is longer than the %2 characters it holds.</source>
        <translation>%1 は入力できる %2 文字を超えています。</translation>
    </message>
    <message>
        <source>the line is shorter than %1 characters</source>
        <translation>行が %1 文字より短い</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>行が %1 文字より長い</translation>
    </message>
    <message>
        <source>a symbol, an atomic number and an atomic weight are needed</source>
        <translation>元素記号、原子番号、原子量が必要</translation>
    </message>
    <message>
        <source>the symbol has more than %1 letters</source>
        <translation>元素記号が %1 文字を超えている</translation>
    </message>
    <message>
        <source>the atomic number is not a whole number above 0</source>
        <translation>原子番号が 0 より大きい整数ではない</translation>
    </message>
    <message>
        <source>the atomic weight is not above 0 and below 1000</source>
        <translation>原子量が 0 より大きく 1000 より小さくない</translation>
    </message>
    <message>
        <source>a name and a formula are needed</source>
        <translation>名前と分子式が必要</translation>
    </message>
    <message>
        <source>the name is longer than %1 characters</source>
        <translation>名前が %1 文字より長い</translation>
    </message>
    <message>
        <source>the name needs two or more letters or digits (and *)</source>
        <translation>名前には 2 文字以上の英字か数字 (と *) が必要</translation>
    </message>
    <message>
        <source>the formula needs two or more letters or digits (and [ ])</source>
        <translation>分子式には 2 文字以上の英字か数字 (と [ ]) が必要</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The latest version could not be checked: the product&apos;s server did not answer.</source>
        <translation>最新バージョンを確認できませんでした: 製品のサーバーが応答しませんでした。</translation>
    </message>
    <message>
        <source>%1 read as the abbreviation %1 (%2); write [%1] for the element.</source>
        <translation>%1を略号%1（%2）として読みました。元素の場合は[%1]と書いてください。</translation>
    </message>
    <message>
        <source>A count of 0 (&quot;%1&quot;) leaves out what it counts: write the formula without it.</source>
        <translation>個数0（「%1」）はその部分を式から除いてしまいます。その部分を除いた式を書いてください。</translation>
    </message>
    <message>
        <source>argon</source>
        <translation>アルゴン</translation>
    </message>
    <message>
        <source>neon</source>
        <translation>ネオン</translation>
    </message>
    <message>
        <source>helium</source>
        <translation>ヘリウム</translation>
    </message>
    <message>
        <source>%1 in a compound reads as %2, which no weighed compound holds: write the group meant as its formula, or [%1] for the element.</source>
        <translation>化合物中の%1は%2と読まれますが、秤量される化合物に%2は含まれません。意図した基はその組成式で、元素の場合は[%1]と書いてください。</translation>
    </message>
    <message>
        <source>%1 can be S with %2 or the saturated carbene %1, which the abbreviation table does not hold: write S(%2) or (%2)H2.</source>
        <translation>%1はSと%2とも、略号表にない飽和カルベン%1とも読めます。S(%2)または(%2)H2と書いてください。</translation>
    </message>
    <message>
        <source>%1 read as the abbreviation %2 (%3).</source>
        <translation>%1を略号%2（%3）として読みました。</translation>
    </message>
    <message>
        <source>%1 can be the elements %2 or the abbreviation %3 (%4): write %5 or %3.</source>
        <translation>%1は元素%2とも略号%3（%4）とも読めます。%5または%3と書いてください。</translation>
    </message>
    <message>
        <source>%1 is no isotope the program knows; it reads D, %2.</source>
        <translation>%1は本プログラムが知る同位体ではありません。読めるのはD、%2です。</translation>
    </message>
    <message>
        <source>D read as deuterium (2H).</source>
        <translation>Dを重水素（2H）として読みました。</translation>
    </message>
    <message>
        <source>The deuterium labels stand for %1 hydrogen atoms, and the formula holds %2.</source>
        <translation>重水素標識は水素原子%1個を示しますが、式の水素は%2個です。</translation>
    </message>
    <message>
        <source>The estimation cannot compare found %1: %2 holds %3, and no published convention says how analysers report it.</source>
        <translation>推定では実測の%1を比較できません: %2は%3を含み、分析装置がそれをどう報告するかを定めた公表の慣例がありません。</translation>
    </message>
    <message>
        <source>%1 counts %2 at its own mass (the mass fraction of the element); no published convention says what analysers report for it.</source>
        <translation>%1は%2をそれ自身の質量で数えています（元素の質量分率）。分析装置がそれをどう報告するかを定めた公表の慣例はありません。</translation>
    </message>
    <message>
        <source>The atomic weight of %1, &quot;%2&quot;, is not a number (decimals take a point).</source>
        <translation>%1の原子量「%2」は数ではありません（小数点はピリオドで書きます）。</translation>
    </message>
    <message>
        <source>The atomic number of %1, &quot;%2&quot;, is not a whole number.</source>
        <translation>%1の原子番号「%2」は整数ではありません。</translation>
    </message>
    <message>
        <source>%1 is listed a second time (first on line %2).</source>
        <translation>%1が2度目に載っています（最初は%2行目）。</translation>
    </message>
    <message>
        <source>the file ends inside this line: it may have been cut short</source>
        <translation>ファイルがこの行の途中で終わっています。途中で切れた可能性があります</translation>
    </message>
    <message>
        <source>The first line gives 0 records: nothing to run.</source>
        <translation>1行目のレコード数が0です。実行するものがありません。</translation>
    </message>
    <message>
        <source>the atomic weight is not a number as written (decimals take a point)</source>
        <translation>原子量が書かれたとおりの数ではありません（小数点はピリオドで書きます）</translation>
    </message>
    <message>
        <source>the symbol is on line %1 already</source>
        <translation>この記号は%1行目にすでにあります</translation>
    </message>
    <message>
        <source>The file was read no further than line %1, which is too long: %2 record did not run.</source>
        <translation>ファイルは長すぎる%1行目より先を読んでいません。%2件のレコードが実行されませんでした。</translation>
    </message>
    <message>
        <source>The file was read no further than line %1, which is too long: %2 records did not run.</source>
        <translation>ファイルは長すぎる%1行目より先を読んでいません。%2件のレコードが実行されませんでした。</translation>
    </message>
    <message>
        <source>%1: %2 is too large to give a finite result.</source>
        <translation>%1: %2は大きすぎて有限の結果になりません。</translation>
    </message>
    <message>
        <source>The options could not be kept for the next start: %1</source>
        <translation>次回の起動のためにオプションを保存できませんでした: %1</translation>
    </message>
    <message>
        <source>Give at least two found values (C, H, N, S or other elements); an element not determined is left empty (in a batch file, written as -).</source>
        <translation>実測値を2つ以上入力してください (C、H、N、S またはその他の元素)。測定しなかった元素は空欄にします (バッチファイルでは - と書きます)。</translation>
    </message>
    <message>
        <source>The mode must be 0 (calculation), 1 (CHN estimation), 2 (CHNS estimation) or 3 (estimation from found values named as C=60.12).</source>
        <translation>モードは0(計算)、1(CHN推定)、2(CHNS推定)、3(C=60.12 のように元素名を付けた実測値からの推定)のいずれかでなければなりません。</translation>
    </message>
    <message>
        <source>A mode 3 record names each found value after the formula, as C=60.12 H=6.05 Cl=12.31; &quot;%1&quot; names none.</source>
        <translation>モード3のレコードでは、組成式の後に各実測値を C=60.12 H=6.05 Cl=12.31 のように元素名付きで書きます。「%1」には元素名がありません。</translation>
    </message>
    <message>
        <source>%1 sentence; tolerance %2; analyser scatter %3 %.</source>
        <translation>%1の文、許容誤差%2、分析装置のばらつき %3 %。</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; names no element; write each as Cl 12.31.</source>
        <translation>%1: 「%2」には元素記号がありません。Cl 12.31 のように書いてください。</translation>
    </message>
    <message>
        <source>%1: %2 is not an element an analysis compares (%3).</source>
        <translation>%1: %2 は分析で比較する元素ではありません (%3)。</translation>
    </message>
    <message>
        <source>%1: %2 is given twice.</source>
        <translation>%1: %2 が2回指定されています。</translation>
    </message>
    <message>
        <source>%1: %2 has a field of its own: FOUND %2.</source>
        <translation>%1: %2 には専用の欄があります: FOUND %2。</translation>
    </message>
    <message>
        <source>The formula &quot;%1&quot; cannot be read: %2</source>
        <translation>組成式「%1」を読めません: %2</translation>
    </message>
    <message>
        <source>Found %1 %2 lies %3 from the printed calcd %4, outside ±%5.</source>
        <translation>実測値 %1 %2 は記載の計算値 %4 から %3 離れており、±%5 を超えています。</translation>
    </message>
    <message>
        <source>Found %1 %2 lies %3 from the recomputed calcd %4, outside ±%5.</source>
        <translation>実測値 %1 %2 は再計算した計算値 %4 から %3 離れており、±%5 を超えています。</translation>
    </message>
    <message>
        <source>Found %1 %2 has no printed calcd beside it.</source>
        <translation>実測値 %1 %2 に対応する計算値が記載されていません。</translation>
    </message>
    <message>
        <source>%1 %2 is no count a solvate usually has (quarters, thirds or tenths of a molecule): the text should say how it was found.</source>
        <translation>%1 %2 は溶媒和物として通常の数 (分子の1/4、1/3、1/10 の倍数) ではありません。どのように求めたかを本文に書くべきです。</translation>
    </message>
    <message>
        <source>An analysis is named, but no calculated percentages follow it.</source>
        <translation>元素分析とありますが、計算値 (%) が続いていません。</translation>
    </message>
    <message>
        <source>Calculated percentages with no found ones beside them.</source>
        <translation>計算値 (%) に対応する実測値がありません。</translation>
    </message>
    <message>
        <source>Found percentages with no calculated ones beside them.</source>
        <translation>実測値 (%) に対応する計算値がありません。</translation>
    </message>
    <message>
        <source>Calculated percentages without the formula they are of.</source>
        <translation>計算値 (%) に対応する組成式がありません。</translation>
    </message>
    <message>
        <source>Only a claim that the analysis of %1 agrees: no figures to check.</source>
        <translation>%1 の分析が一致したという記述だけで、確かめる数値がありません。</translation>
    </message>
    <message>
        <source>%1 analysis found: %2 holding, %3 with problems, %4 not readable.</source>
        <translation>元素分析 %1 件: 問題なし %2 件、問題あり %3 件、読めないもの %4 件。</translation>
    </message>
    <message>
        <source>%1 analyses found: %2 holding, %3 with problems, %4 not readable.</source>
        <translation>元素分析 %1 件: 問題なし %2 件、問題あり %3 件、読めないもの %4 件。</translation>
    </message>
    <message>
        <source>%1 of %2 analyses have every element within 0.10 % of the printed calcd. Pure compounds typically deviate by 0.05–0.20 %, and only about 5–10 % of publications report deviations of 0.10 % or less for most of their data (Kandioller et al., Inorg. Chem. Front. 2022): such close agreement is unlikely.</source>
        <translation>%2 件中 %1 件の分析で、すべての元素が記載の計算値から 0.10 % 以内です。純粋な化合物の偏差は通常 0.05～0.20 % で、データの大半で 0.10 % 以下の偏差を報告する論文は約 5～10 % にすぎません (Kandioller ら, Inorg. Chem. Front. 2022)。これほどよい一致は起こりにくいものです。</translation>
    </message>
    <message>
        <source>The PDF could not be read: it may be damaged.</source>
        <translation>PDF を読めませんでした。壊れている可能性があります。</translation>
    </message>
    <message>
        <source>The PDF is protected by a password.</source>
        <translation>PDF はパスワードで保護されています。</translation>
    </message>
    <message>
        <source>The PDF is too large to read.</source>
        <translation>PDF が大きすぎて読めません。</translation>
    </message>
    <message>
        <source>This build reads no PDF files: save the PDF as text first.</source>
        <translation>このビルドは PDF を読めません。先に PDF をテキストとして保存してください。</translation>
    </message>
    <message>
        <source>Calcd %1 %2 does not follow from %3: %4.</source>
        <translation>計算値 %1 %2 は %3 から導かれません: %4。</translation>
    </message>
    <message>
        <source>Possible explanation: %1</source>
        <translation>考えられる説明: %1</translation>
    </message>
    <message>
        <source>The formula is longer than %1 characters: no journal prints one so long.</source>
        <translation>組成式が %1 文字を超えています。そのように長い組成式を載せる学術誌はありません。</translation>
    </message>
    <message>
        <source>%1: inert residue; its amounts are percentages of the sample.</source>
        <translation>%1: 不燃性残渣。量は試料に対する質量百分率です。</translation>
    </message>
    <message>
        <source>%1: an inert residue is a percentage of the sample below 100; &quot;%2&quot; is not.</source>
        <translation>%1: 不燃性残渣は試料の 100 % 未満の百分率です。「%2」は該当しません。</translation>
    </message>
    <message>
        <source>%1 is not a solvent of the table: read as the formula %2.</source>
        <translation>%1は溶媒の表にありません。組成式 %2 として読みました。</translation>
    </message>
    <message>
        <source>%1 is not a solvent of the table (%2?): read as the formula %3.</source>
        <translation>%1は溶媒の表にありません（%2?）。組成式 %3 として読みました。</translation>
    </message>
    <message>
        <source>Solvent names of %1 records were read as formulas; first: %2</source>
        <translation>%1 件のレコードの溶媒名を組成式として読みました。最初: %2</translation>
    </message>
    <message>
        <source>sodium chloride</source>
        <translation>塩化ナトリウム</translation>
    </message>
    <message>
        <source>sodium bromide</source>
        <translation>臭化ナトリウム</translation>
    </message>
    <message>
        <source>potassium bromide</source>
        <translation>臭化カリウム</translation>
    </message>
    <message>
        <source>ammonium chloride</source>
        <translation>塩化アンモニウム</translation>
    </message>
    <message>
        <source>sodium sulfate</source>
        <translation>硫酸ナトリウム</translation>
    </message>
    <message>
        <source>magnesium sulfate</source>
        <translation>硫酸マグネシウム</translation>
    </message>
    <message>
        <source>potassium carbonate</source>
        <translation>炭酸カリウム</translation>
    </message>
    <message>
        <source>triethylamine hydrochloride</source>
        <translation>トリエチルアミン塩酸塩</translation>
    </message>
    <message>
        <source>triethylamine</source>
        <translation>トリエチルアミン</translation>
    </message>
    <message>
        <source>silicone grease, per repeat unit</source>
        <translation>シリコーングリース（繰り返し単位あたり）</translation>
    </message>
    <message>
        <source>triphenylphosphine oxide</source>
        <translation>トリフェニルホスフィンオキシド</translation>
    </message>
    <message>
        <source>triphenylphosphine</source>
        <translation>トリフェニルホスフィン</translation>
    </message>
    <message>
        <source>inert residue</source>
        <translation>不燃性残渣</translation>
    </message>
    <message>
        <source>%1 % inert residue</source>
        <translation>不燃性残渣 %1 %</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>The best explanation assumes %1: journals print no analysis calculated with one, so no sentence is written; report the residue found (ash, ICP) beside the analysis.</source>
        <translation>最もよい説明は%1を仮定しています。論文誌はこれを含めて計算した分析値を掲載しないため、文は作りません。残渣の実測値（灰分、ICP）を分析値とあわせて報告してください。</translation>
    </message>
    <message>
        <source>%1 END %2 with INIT 0 stands for the residue&apos;s default range: 0 to 10 % was searched.</source>
        <translation>%1 END %2 は INIT 0 とともに残渣の既定の範囲を表します: 0 から 10 % を探索しました。</translation>
    </message>
    <message>
        <source>%1 STEP %2 stands for the residue&apos;s default step: steps of 0.1 % were searched.</source>
        <translation>%1 STEP %2 は残渣の既定の刻みを表します: 0.1 % 刻みで探索しました。</translation>
    </message>
    <message>
        <source>%1: %2 As a formula: %3</source>
        <translation>%1: %2 組成式としては: %3</translation>
    </message>
    <message>
        <source>SOLVENT 1 and SOLVENT 2 are both the inert residue, together %1 % of the sample: give it once, below 100 %.</source>
        <translation>SOLVENT 1 と SOLVENT 2 はどちらも不燃性残渣で、合わせて試料の %1 % です。残渣は一度だけ、100 % 未満で指定してください。</translation>
    </message>
</context>
</TS>
