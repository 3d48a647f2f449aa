<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>RP58Win</name>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>接收频率</source>
        <translation>Receive frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>发射频率</source>
        <translation>Transmit frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>功率</source>
        <translation>Power</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>静噪编码</source>
        <translation>Squelch code</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>信令/编码</source>
        <translation>Signalling/code</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>宽/窄</source>
        <translation>Wide/Narrow</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>输出功率 (低)</source>
        <translation>Output power (low)</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>麦克风灵敏度</source>
        <translation>Microphone sensitivity</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>最大调制度(宽)</source>
        <translation>Maximum deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>亚音频调制度</source>
        <translation>Sub-audio deviation</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>射频频率</source>
        <translation>RF frequency</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>射频灵敏度</source>
        <translation>RF sensitivity</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>出厂设置</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>信道</source>
        <translation>Channel</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>注意!! 
   自动转入发射状态!</source>
        <translation>Caution!! 
   Auto transmit!</translation>
    </message>
    <message>
        <location filename="../src/alignment/adjust_value_dlg.cpp"/>
        <source>值</source>
        <translation>Value</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>串口设置</source>
        <translation>Serial Port</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>选择串行口</source>
        <translation>Select the serial port</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>串行口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>Pri主信道</source>
        <translation>Pri priority channel</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>信道标识</source>
        <translation>Channel tag</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>频率</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>副载波</source>
        <translation>Sub audio</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>省电</source>
        <translation>Power save</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>扫描</source>
        <translation>Scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>发射超时</source>
        <translation>Transmit time-out</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>静噪</source>
        <translation>Squelch</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>ANI双音多频</source>
        <translation>ANI DTMF</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>繁忙信道锁定</source>
        <translation>Busy channel lockout</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>通讯圈外提示</source>
        <translation>Out-of-range alert (VEXO)</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双信道扫描</source>
        <translation>Dial scan</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音码</source>
        <translation>2-Tone</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;F文件</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;N新建	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;O打开...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S保存	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A另存为...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P打印...	Ctrl+P</source>
        <translation>&amp;Print...	Ctrl+P</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V打印预览</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R打印设置...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C设置</source>
        <comment>File menu: configure</comment>
        <translation>&amp;Configure</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;X退出</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;E编辑</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C复制	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P粘贴	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V显示</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;T工具栏</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S状态栏</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I群组</source>
        <translation>Column &amp;Groups</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;V选择显示</source>
        <translation>&amp;Visible Columns...</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;L语言</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>中文</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C设置</source>
        <comment>menu title</comment>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H硬件</source>
        <translation>&amp;Hardware</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S扫描</source>
        <translation>&amp;Scanning</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;P省电</source>
        <translation>&amp;Power Saving</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;K按键功能</source>
        <translation>&amp;Key Function</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;M市场编号</source>
        <translation>&amp;Marketing</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I特殊功能</source>
        <translation>M&amp;iscellaneous</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;S信号</source>
        <translation>Si&amp;gnalling</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;ANI/快速拨号</source>
        <translation>&amp;ANI/Speed Dial</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音</source>
        <translation>&amp;2-Tone</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>双重2音码表</source>
        <translation>2-Tone &amp;Table</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R电台操作</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U读取</source>
        <translation>&amp;Upload</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;D写入</source>
        <translation>&amp;Download</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A高级设置</source>
        <translation>&amp;Alignment</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H帮助</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;H帮助主题</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;G开始</source>
        <translation>&amp;Get Started</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;C一般问题</source>
        <translation>&amp;Common Problems</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;A关于RP58...</source>
        <translation>&amp;About RP58...</translation>
    </message>
    <message>
        <location filename="../src/app/access_code_dlg.cpp"/>
        <source>密码</source>
        <translation>Access Code</translation>
    </message>
    <message>
        <location filename="../src/dialogs/marketing_dlg.cpp"/>
        <source>市场编号</source>
        <translation>Production number</translation>
    </message>
    <message>
        <location filename="../src/dialogs/marketing_dlg.cpp"/>
        <source>产品序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>RP58 版本 1.00w cn</source>
        <translation>RP58 Version 1.00w cn</translation>
    </message>
    <message>
        <location filename="../src/dialogs/about_dlg.cpp"/>
        <source>KR-416/418 编程软件</source>
        <translation>KR-416/418 Programming Software</translation>
    </message>
    <message>
        <location filename="../src/dialogs/help_text_dlg.cpp"/>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>双重2音参数</source>
        <translation>2-Tone Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>自动复位</source>
        <translation>Auto reset</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>自动复位时间</source>
        <translation>Auto reset time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>主群组呼叫</source>
        <translation>Primary group call</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>第二群组呼叫</source>
        <translation>Secondary group call</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>呼叫次数</source>
        <translation>Alert times</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>第二呼叫系统</source>
        <translation>Secondary page pair</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>亚音频格式</source>
        <translation>2-Tone format</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_param_dlg.cpp"/>
        <source>CTCSS/DCS补充</source>
        <translation>CTCSS/DCS complement</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>ANI/快速拨号参数</source>
        <translation>ANI/Speed Dial Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>ANI发射</source>
        <translation>ANI transmit</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF延迟</source>
        <translation>DTMF delay</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF速度</source>
        <translation>DTMF speed</translation>
    </message>
    <message>
        <location filename="../src/dialogs/ani_dlg.cpp"/>
        <source>DTMF编码</source>
        <translation>DTMF code</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描参数</source>
        <translation>Scanning Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描恢复时间1</source>
        <translation>Scan resume time 1</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>扫描恢复时间2</source>
        <translation>Scan resume time 2</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>双信道监听</source>
        <translation>Dual watch</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>双信道监听定时器</source>
        <translation>Dual watch timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>回叫</source>
        <translation>Talk back</translation>
    </message>
    <message>
        <location filename="../src/dialogs/scan_dlg.cpp"/>
        <source>反转信道</source>
        <translation>Revert channel</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>特殊功能</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>默认差频</source>
        <translation>Default split</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>响铃</source>
        <translation>Beep</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>静噪开启附属编码</source>
        <translation>Squelch tail elimination</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>闹铃</source>
        <translation>Bell</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>发光管照明</source>
        <translation>LED lighting</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>液晶显示屏照明模式</source>
        <translation>LCD lighting mode</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>机对机复制</source>
        <translation>Radio to radio clone</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>外部接口</source>
        <translation>External jack</translation>
    </message>
    <message>
        <location filename="../src/dialogs/misc_functions_dlg.cpp"/>
        <source>按键保持时间</source>
        <translation>Key hold time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>省电参数</source>
        <translation>Power Saving Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>开机显示</source>
        <translation>Power-on tag</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>发射定时器</source>
        <translation>Transmit timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>惩罚时间设置</source>
        <translation>Penalty time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>释放定时器</source>
        <translation>Release timer</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>接收省电模式</source>
        <translation>Receive save mode</translation>
    </message>
    <message>
        <location filename="../src/dialogs/power_save_dlg.cpp"/>
        <source>麦克风增益</source>
        <translation>Microphone gain</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>按键功能</source>
        <translation>Key Function</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;SIDE]按键</source>
        <translation>[&amp;SIDE] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;A]按键</source>
        <translation>[&amp;A] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;B]按键</source>
        <translation>[&amp;B] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/key_function_dlg.cpp"/>
        <source>[&amp;C]按键</source>
        <translation>[&amp;C] key</translation>
    </message>
    <message>
        <location filename="../src/dialogs/two_tone_table_dlg.cpp"/>
        <source>双重2音码参数表</source>
        <translation>2-Tone Frequency Table</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>硬件参数</source>
        <translation>Hardware Parameters</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>产品型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>工作波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>频率范围</source>
        <translation>Frequency range</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>参考晶体频率</source>
        <translation>Reference crystal</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>第一本振频率</source>
        <translation>First IF</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>本振差频方向</source>
        <translation>Injection side</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>频率步进</source>
        <translation>Channel spacing</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>DCS 接收数据</source>
        <translation>DCS receive data</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>DCS 发射数据</source>
        <translation>DCS transmit data</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪释放时间</source>
        <translation>SQL release time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪开启时间</source>
        <translation>SQL attack time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>静噪判断时间</source>
        <translation>SQL hysteresis</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>接收省电时间</source>
        <translation>RX save off time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>CTCSS释放时间</source>
        <translation>CTCSS release time</translation>
    </message>
    <message>
        <location filename="../src/dialogs/hardware_dlg.cpp"/>
        <source>温度表</source>
        <translation>Temperature table</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>主信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>繁忙信道发射锁定</source>
        <translation>Busy channel lockout</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>双扫描位置</source>
        <translation>Dial scan position</translation>
    </message>
    <message>
        <location filename="../src/grid/column_select_dlg.cpp"/>
        <source>选择显示</source>
        <translation>Visible Columns</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>产品机身号</source>
        <translation>Serial No.</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>SW 版本</source>
        <translation>SW version</translation>
    </message>
    <message>
        <location filename="../src/grid/crp58_view.cpp"/>
        <source>打印机</source>
        <translation>Printer</translation>
    </message>
    <message>
        <location filename="../src/clone/transfer_workers.h"/>
        <source>已传送 0/%d 字节</source>
        <translation>Transferred 0/%d bytes</translation>
    </message>
    <message>
        <location filename="../src/clone/transfer_workers.h"/>
        <source>已传送 %d/%d 字节  剩余约 %d.%d 秒</source>
        <translation>Transferred %d/%d bytes  about %d.%d s left</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U撤销	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;U撤销 %1	Ctrl+Z</source>
        <translation>&amp;Undo %1	Ctrl+Z</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R重做	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;R重做 %1	Ctrl+Y</source>
        <translation>&amp;Redo %1	Ctrl+Y</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;D向下填充	Ctrl+D</source>
        <translation>Fill &amp;Down	Ctrl+D</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;I插入信道	Ctrl++</source>
        <translation>&amp;Insert Channel	Ctrl++</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;E删除信道	Ctrl+-</source>
        <translation>D&amp;elete Channel	Ctrl+-</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;O上移信道	Alt+Up</source>
        <translation>Move Channel &amp;Up	Alt+Up</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;W下移信道	Alt+Down</source>
        <translation>Move Channel Do&amp;wn	Alt+Down</translation>
    </message>
    <message>
        <location filename="../src/app/main_frame.cpp"/>
        <source>&amp;L清除信道	Del</source>
        <translation>C&amp;lear Channels	Del</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>解码副载波</source>
        <translation>Decode tone</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>编码副载波</source>
        <translation>Encode tone</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收省电</source>
        <translation>RX power save</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>发射省电</source>
        <translation>TX power save</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>双重2音码 P</source>
        <translation>2-Tone P</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>双重2音码 S</source>
        <translation>2-Tone S</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收灵敏度</source>
        <translation>RX sensitivity</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>接收灵敏度斜率</source>
        <translation>RX sensitivity slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>输出功率 (高)</source>
        <translation>Output power (high)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>最大调制度(窄)</source>
        <translation>Maximum deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS调制度(宽)</source>
        <translation>CTCSS deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS调制度(窄)</source>
        <translation>CTCSS deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS调制度(宽)</source>
        <translation>DCS deviation (wide)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS调制度(窄)</source>
        <translation>DCS deviation (narrow)</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>CTCSS电平</source>
        <translation>CTCSS level</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>DCS电平</source>
        <translation>DCS level</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>参考频率辅助值</source>
        <translation>Reference frequency auxiliary</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>高功率斜率</source>
        <translation>High power slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>低功率斜率</source>
        <translation>Low power slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>调制度斜率</source>
        <translation>Deviation slope</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 1</source>
        <translation>Band preset 1</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 2</source>
        <translation>Band preset 2</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 3</source>
        <translation>Band preset 3</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>频段预置 4</source>
        <translation>Band preset 4</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>优先信道</source>
        <translation>Priority channel</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[SIDE]按键</source>
        <translation>[SIDE] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[A]按键</source>
        <translation>[A] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[B]按键</source>
        <translation>[B] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>[C]按键</source>
        <translation>[C] key</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>格式</source>
        <translation>Format</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>第一音</source>
        <translation>1st</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>第二音</source>
        <translation>2nd</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>信道启用</source>
        <translation>Channel in use</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>扫描 B</source>
        <translation>Scan B</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>校准</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>2音码对</source>
        <translation>2-tone pair</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>字节</source>
        <translation>byte</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>打印...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>导出PDF...</source>
        <translation>Export PDF...</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>是</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>否</source>
        <translation>No</translation>
    </message>
    <message>
        <location filename="../src/app/diff_list_dlg.cpp"/>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>电台读取记录</source>
        <translation>Radio reads</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <location filename="../src/app/read_archive_dlg.cpp"/>
        <source>&amp;O打开</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>打开的文档与 %1 相比:</source>
        <translation>The open document compared with %1:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>打开的文档</source>
        <translation>Open document</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>比较文件</source>
        <translation>Compare with file</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>电台</source>
        <translation>Radio</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>写入后</source>
        <translation>After the write</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>比较文件...</source>
        <translation>Compare with file...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>电台读取记录...</source>
        <translation>Radio reads...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/safety_commands.cpp"/>
        <source>写入后校验</source>
        <translation>Verify after Download</translation>
    </message>
    <message>
        <location filename="../src/alignment/alignment_dlg.cpp"/>
        <source>恢复读取时的出厂值</source>
        <translation>Restore the factory values as read</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>线路跟踪文件：</source>
        <translation>Wire trace file:</translation>
    </message>
    <message>
        <location filename="../src/app/com_port_dlg.cpp"/>
        <source>每次传输的每个字节（方向和时间）也写入此文件，供技术支持使用；留空则不写</source>
        <translation>Every transfer also writes each byte (direction and time) to this file, for support; leave empty for none</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>导出作业单 (PDF)...</source>
        <translation>Export Job Sheet (PDF)...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>作业单</source>
        <translation>Job sheet</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>rp58-cli program 或“批量写入”的日志：列出已编程电台的序列号</source>
        <translation>A log of rp58-cli program or Program Many: lists the serial numbers programmed</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>浏览...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>编程日志</source>
        <translation>Fleet log</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>CSV 文件 (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>经销商：</source>
        <translation>Dealer:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>编程日志（可选）：</source>
        <translation>Fleet log (optional):</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>无法读取编程日志 %1</source>
        <translation>Cannot read the fleet log %1</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>无法写入 PDF 文件 %1</source>
        <translation>The PDF file %1 could not be written.</translation>
    </message>
    <message>
        <location filename="../src/app/commands/job_sheet_commands.cpp"/>
        <source>批量写入...</source>
        <translation>Program Many...</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>批量写入</source>
        <translation>Program Many</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>不改变</source>
        <translation>unchanged</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>直到停止</source>
        <translation>until stopped</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>文档：</source>
        <translation>Document:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>ANI 起始编码：</source>
        <translation>ANI start:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>电台数量：</source>
        <translation>Number of radios:</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>序列号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>生产编号</source>
        <translation>Production number</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>型号</source>
        <translation>Model</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>波段</source>
        <translation>Band</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>写入的 SHA-256</source>
        <translation>SHA-256 written</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>读取的 SHA-256</source>
        <translation>SHA-256 read</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>当前电台完成后停止</source>
        <translation>Stop after this radio</translation>
    </message>
    <message>
        <location filename="../src/app/program_many_dlg.cpp"/>
        <source>保存日志...</source>
        <translation>Save log...</translation>
    </message>
    <message>
        <location filename="../src/grid/document_diff.cpp"/>
        <source>市场信息</source>
        <translation>Marketing</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件打开错误&#xd;
File Name = %1</source>
        <translation>File open error&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件写入错误</source>
        <translation>File write error</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件读取错误&#xd;
File Name = %1</source>
        <translation>File read error&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1</source>
        <translation>File open error&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>是否写入默认文件?</source>
        <translation>Write the default file?</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件不能打开.&#xd;
文件格式不合法或不支持</source>
        <translation>The file cannot be opened.&#xd;
Its format is invalid or not supported</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件属性为只读.&#xd;
File Name = %1</source>
        <translation>The file is read-only.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>改变工作波段?&#xd;
Frequencies will be invalid</source>
        <translation>Change the operating band?&#xd;
Frequencies will be invalid</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误</source>
        <translation>Serial port error</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>检查是否连接到COM %1</source>
        <translation>Check the connection to COM %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>读取完成</source>
        <translation>Upload complete</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>硬件设置不匹配!</source>
        <translation>The hardware settings do not match!</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>写入完成</source>
        <translation>Download complete</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>读取功能</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>写入功能</source>
        <translation>Download</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>将设备关闭并重新开启</source>
        <translation>Turn the radio off and on again</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>请等待</source>
        <translation>Please wait</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>通讯错误</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>超时 2&#xd;
connected to ERR&quot;</source>
        <translation>Time-out 2&#xd;
connected to ERR&quot;</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>超时 4</source>
        <translation>Time-out 4</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>BCC 错误</source>
        <translation>BCC error</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>覆盖原始数据</source>
        <translation>Overwrite the original data</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>数据错误</source>
        <translation>Data error</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>重试 %1</source>
        <translation>Retry %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 没有权限。请把用户加入 dialout 组（sudo usermod -aG dialout $USER），然后重新登录。</source>
        <translation>Serial port error&#xd;
%1: permission denied. Add your user to the dialout group (sudo usermod -aG dialout $USER), then log in again.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 端口正被占用。请关闭占用它的程序，然后重试。</source>
        <translation>Serial port error&#xd;
%1: the port is in use. Close the program that holds it, then try again.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 没有此设备。请插上连接线，或在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备（例如 COM1=/dev/ttyUSB0）。</source>
        <translation>Serial port error&#xd;
%1: no such device. Plug in the cable, or set this COM port's device in RP58Win.ini, section [Devices] (for example COM1=/dev/ttyUSB0).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 不是串口。请在 RP58Win.ini 的 [Devices] 节中设置此 COM 端口的设备。</source>
        <translation>Serial port error&#xd;
%1: not a serial port. Set this COM port's device in RP58Win.ini, section [Devices].</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 端口不接受 9600 波特、8 个数据位、无校验、1 个停止位。</source>
        <translation>Serial port error&#xd;
%1: the port does not accept 9600 baud, 8 data bits, no parity, one stop bit.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1: 端口无法打开。</source>
        <translation>Serial port error&#xd;
%1: the port cannot be opened.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>检查是否连接到%1</source>
        <translation>Check the connection to %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1: 只有 COM1 到 COM4。</source>
        <translation>%1: there are only COM1 to COM4.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件打开错误&#xd;
File Name = %1&#xd;
这不是普通文件（是文件夹、管道或设备）。</source>
        <translation>File open error&#xd;
File Name = %1&#xd;
This is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1&#xd;
目标不是普通文件（是文件夹、管道或设备），不会被替换。</source>
        <translation>File open error&#xd;
%1&#xd;
The target is not a regular file (it is a folder, a pipe or a device) and is not replaced.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文件打开错误&#xd;
%1&#xd;
不能在此文件夹中创建文件（文件夹不存在或不可写）。</source>
        <translation>File open error&#xd;
%1&#xd;
No file can be created in this folder (it does not exist or is not writable).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1&#xd;
输出文件就是输入文件之一，不会覆盖输入文件。</source>
        <translation>%1&#xd;
The output file is one of the input files; the input is not overwritten.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1&#xd;
这不是普通文件（是文件夹、管道或设备）。</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1&#xd;
This is not a regular file (it is a folder, a pipe or a device).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1&#xd;
文件大于 1 MiB，不是信道表。</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1&#xd;
The file is larger than 1 MiB and is no channel list.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>从设备中读取数据
读取</source>
        <translation>Read the data from the radio
Upload</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>将数据写入设备
写入</source>
        <translation>Write the data to the radio
Download</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Upload
读取</source>
        <translation>Upload
Upload</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Download
写入</source>
        <translation>Download
Download</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>以中文显示界面
中文</source>
        <translation>Show the interface in Chinese
Chinese</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>以英文显示界面
English</source>
        <translation>Show the interface in English
English</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>F1帮助   F3 DCS补充   F10菜单</source>
        <translation>F1 Help   F3 DCS complement   F10 Menu</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>建立新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>打开已有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>另存活动文档
另存为</source>
        <translation>Save the active document with a new name
Save As</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Print the active document
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Copy the selection and put it on the Clipboard
复制</source>
        <translation>Copy the selection and put it on the Clipboard
Copy</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Insert Clipboard contents
粘贴</source>
        <translation>Insert Clipboard contents
Paste</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>List Help topics
帮助主题</source>
        <translation>List Help topics
Help Topics</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>编辑信道%1</source>
        <translation>edit of channel %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>粘贴到信道%1</source>
        <translation>paste to channels %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>复制信道%1</source>
        <translation>copy of channel %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>向下填充信道%1</source>
        <translation>fill down over channels %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>插入信道%1</source>
        <translation>insert at channel %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>删除信道%1</source>
        <translation>delete of channels %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>上移信道%1</source>
        <translation>move of channels %1 up</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>下移信道%1</source>
        <translation>move of channels %1 down</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>清除信道%1</source>
        <translation>clear of channels %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>更改</source>
        <translation>change</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道未使用</source>
        <translation>the channel is not in use</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>KR-416没有信道标识</source>
        <translation>the KR-416 has no channel tags</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道标识最多8个字符, 且只用电台的标识字符</source>
        <translation>a tag has at most 8 characters, all from the radio's tag characters</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>频率最多9个字符, 只用数字和小数点</source>
        <translation>a frequency has at most 9 characters: digits and a point</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>不是CTCSS频率或DCS码</source>
        <translation>not a CTCSS tone or DCS code</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>静噪等级为0到12</source>
        <translation>the squelch level is 0 to 12</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>仅当解码和编码都是DCS</source>
        <translation>only when decode and encode are both DCS</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>该2音码对为空</source>
        <translation>that 2-tone pair is empty</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>此栏只接受: %1</source>
        <translation>this column takes only: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有粘贴任何内容。&#xd;
信道%1, %2栏, "%3": %4</source>
        <translation>Nothing was pasted.&#xd;
Channel %1, column %2, "%3": %4</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1 → %2: 波段上限为%3 MHz</source>
        <translation>%1 → %2: the band ends at %3 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1 → %2: 波段下限为%3 MHz</source>
        <translation>%1 → %2: the band starts at %3 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1 → %2: 频率移到%3 kHz步进上</source>
        <translation>%1 → %2: moved onto the %3 kHz step</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>"%1" 不是CTCSS频率或DCS码</source>
        <translation>"%1" is not a CTCSS tone or DCS code</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>插入会丢掉信道16: 请先删除或清除它</source>
        <translation>An insert would drop channel 16: delete or clear it first</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道号。空格: 使用/不使用; 点击此栏选择整行, 拖动选择多行</source>
        <translation>Channel number. Space: in use or not; click here to select the whole row, drag for several rows</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>主信道 (P)。空格或双击: 设为/取消主信道</source>
        <translation>Priority channel (P). Space or double-click: make it or clear it</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>带宽: W 宽带, N 窄带。空格或双击: 切换</source>
        <translation>Bandwidth: W wide, N narrow. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道标识 (仅KR-418), 8个字符。输入或回车: 编辑</source>
        <translation>Channel tag (KR-418 only), 8 characters. Type or Enter: edit</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收频率 (MHz)。输入或回车: 编辑; 发射频率 = 接收频率 + 默认差频</source>
        <translation>Receive frequency (MHz). Type or Enter: edit; transmit = receive + default split</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射频率 (MHz)。输入或回车: 编辑; 空格: 禁止/允许发射</source>
        <translation>Transmit frequency (MHz). Type or Enter: edit; Space: inhibit or allow transmit</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>解码亚音 (C- CTCSS, D- DCS)。输入 67、C67、D023、023I; 空格: 种类; 回车或双击: 列表; F3: DCS补码</source>
        <translation>Decode tone (C- CTCSS, D- DCS). Type 67, C67, D023, 023I; Space: kind; Enter or double-click: list; F3: DCS complement</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>编码亚音 (C- CTCSS, D- DCS)。输入 67、C67、D023、023I; 空格: 种类; 回车或双击: 列表; F3: DCS补码</source>
        <translation>Encode tone (C- CTCSS, D- DCS). Type 67, C67, D023, 023I; Space: kind; Enter or double-click: list; F3: DCS complement</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收省电。空格或双击: 切换</source>
        <translation>Receive power save. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射省电。空格或双击: 切换</source>
        <translation>Transmit power save. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射功率: H 高, L 低。空格或双击: 切换</source>
        <translation>Transmit power: H high, L low. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>扫描。空格或双击: 下一个扫描码</source>
        <translation>Scan. Space or double-click: next scan code</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射超时。空格或双击: 切换</source>
        <translation>Transmit time-out. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>静噪等级0到12。空格或双击: 列表</source>
        <translation>Squelch level 0 to 12. Space or double-click: list</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>ANI。空格或双击: 切换</source>
        <translation>ANI. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>繁忙信道锁定: -- 无, BC, BT。空格或双击: 下一个</source>
        <translation>Busy channel lockout: -- none, BC, BT. Space or double-click: next</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>通讯圈外提示, 仅当解码和编码都是DCS。空格或双击: 切换</source>
        <translation>Out-of-range alert (VEXO), only with DCS decode and encode. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>双扫描信道。空格或双击: 设为/取消</source>
        <translation>Dial-scan channel. Space or double-click: make it or clear it</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>双重2音主码对。空格或双击: 列表</source>
        <translation>2-tone primary pair. Space or double-click: list</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>双重2音副码。空格或双击: 切换</source>
        <translation>2-tone secondary. Space or double-click: toggle</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>Shift+方向键或拖动: 选择; Ctrl+C/Ctrl+V: 复制/粘贴; Ctrl+D: 向下填充; Del: 清除; Ctrl+Z: 撤销</source>
        <translation>Shift+arrows or drag: select; Ctrl+C/Ctrl+V: copy/paste; Ctrl+D: fill down; Del: clear; Ctrl+Z: undo</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>将所选第一行的单元复制到下面的所选行
向下填充</source>
        <translation>Copy the cells of the first selected row into the selected rows below
Fill Down</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>在此插入一个不使用的信道, 后面的信道下移
插入信道</source>
        <translation>Insert an unused channel here; the channels below move down
Insert Channel</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>删除所选信道, 后面的信道上移, 最后的信道不使用
删除信道</source>
        <translation>Delete the selected channels; the channels below move up, the last become unused
Delete Channel</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>所选信道与上面的信道交换
上移信道</source>
        <translation>Swap the selected channels with the channel above
Move Channel Up</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>所选信道与下面的信道交换
下移信道</source>
        <translation>Swap the selected channels with the channel below
Move Channel Down</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>所选信道变为不使用的空信道
清除信道</source>
        <translation>Make the selected channels unused and empty
Clear Channels</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>撤销上一步操作
撤销</source>
        <translation>Undo the last change
Undo</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>重做撤销的操作
重做</source>
        <translation>Redo the change undone
Redo</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表写入错误&#xd;
File Name = %1</source>
        <translation>Cannot write the channel list.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表读取错误&#xd;
File Name = %1</source>
        <translation>Cannot read the channel list.&#xd;
File Name = %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道表有错误，未导入任何内容.&#xd;
%1</source>
        <translation>Nothing was imported: the channel list has an error.&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>第 %1 行</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>第 %1 行(信道 %2)</source>
        <translation>Row %1 (channel %2)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1, 列&quot;%2&quot;: &quot;%3&quot; - %4</source>
        <translation>%1, column &quot;%2&quot;: &quot;%3&quot; - %4</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>…… 另有 %1 处</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>引号中的字段没有结束</source>
        <translation>a quoted field is not closed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>表头不符; 导出一个信道表可看到应有的列</source>
        <translation>the header does not match; export a channel list to see the expected columns</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>应有 16 行信道, 实际为 %1 行</source>
        <translation>expected 16 channel rows, found %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>应有 26 个字段, 实际为 %1 个</source>
        <translation>expected 26 fields, found %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是 1 到 16 的信道号</source>
        <translation>not a channel number 1 to 16</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>此信道出现了两次</source>
        <translation>this channel appears twice</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>必须是 0 或 1</source>
        <translation>must be 0 or 1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>标签最多 8 个字符</source>
        <translation>a tag has at most 8 characters</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>&quot;%1&quot; 不是标签字符; 只允许 0-9, A-Z, 空格和 ()+-=*/[\]:_</source>
        <translation>&quot;%1&quot; is not a tag character; only 0-9, A-Z, blank and ()+-=*/[\]:_ are allowed</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是以 MHz 为单位的频率</source>
        <translation>not a frequency in MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>超出频段范围 %1 MHz</source>
        <translation>outside the band&apos;s limits %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>按电台的信道间隔, 步进必须是 %1 kHz</source>
        <translation>the step must be %1 kHz for this radio&apos;s channel spacing</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台无法以此步进存储这个频率 (最接近的: %1)</source>
        <translation>the radio cannot store this frequency with this step (nearest: %1)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>&quot;#n&quot; 形式只用于音频表中没有的存储代码</source>
        <translation>a stored code &quot;#n&quot; is only kept for codes no tone list names</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>不是音频: 请用 &quot;-------&quot;, &quot;C- 67.0&quot; (CTCSS) 或 &quot;D-023&quot; (DCS)</source>
        <translation>not a tone: use &quot;-------&quot;, &quot;C- 67.0&quot; (CTCSS) or &quot;D-023&quot; (DCS)</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>VEXO 需要解码和编码都是 DCS</source>
        <translation>VEXO needs DCS on both decode and encode</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>必须是 %1 的整数</source>
        <translation>must be a whole number %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 已是优先信道</source>
        <translation>channel %1 is already the priority channel</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>信道 %1 已是拨号扫描信道</source>
        <translation>channel %1 is already the dial-scan channel</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>串口错误&#xd;
%1</source>
        <translation>Serial port error&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验写入</source>
        <translation>Verify write</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验失败: 电台中的数据与写入的不同&#xd;
%1</source>
        <translation>Verify failed: the radio holds something other than what was written&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>校验完成: 电台中的数据与写入的相同</source>
        <translation>Verify complete: the radio holds what was written</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取的数据未能存档&#xd;
%1</source>
        <translation>The read could not be kept in the archive&#xd;
%1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>写入这些更改?</source>
        <translation>Write these changes?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>没有更改</source>
        <translation>No changes</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>存档中没有序列号 %1 的读取记录, 写入前无法显示更改.&#xd;
仍然写入?</source>
        <translation>The archive holds no read of serial number %1, so the changes cannot be shown before the write.&#xd;
Write anyway?</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>电台与其最近一次存档的读取不同, 所显示的更改不准确. 没有写入.&#xd;
请再次写入以查看正确的更改.</source>
        <translation>The radio differs from its last archived read, so the changes shown were not right. Nothing was written.&#xd;
Download again to see the right changes.</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>与电台最近一次存档的读取 (%1) 相比:</source>
        <translation>Compared with the radio's last archived read (%1):</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>读取已存档: %1</source>
        <translation>Read kept in the archive: %1</translation>
    </message>
    <message>
        <location filename="../src/base/string_table.cpp"/>
        <source>%1&#xd;
&#xd;
写入这些更改?</source>
        <translation>%1&#xd;
&#xd;
Write these changes?</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>插入的USB串口适配器：%1</source>
        <translation>USB serial adapters plugged in: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有插入USB串口适配器。</source>
        <translation>No USB serial adapter is plugged in.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1：没有访问权限。</source>
        <translation>%1: permission denied.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>该设备属于用户组 %1。将用户加入该组：sudo usermod -aG %1 $USER，然后注销并重新登录。</source>
        <translation>The device belongs to the group %1. Add your user to it: sudo usermod -aG %1 $USER, then log out and in again.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>占用端口的程序：%1</source>
        <translation>Held by: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>无法查明哪个程序占用端口（其他用户的程序不可见）。</source>
        <translation>Which program holds it cannot be seen (other users&apos; programs are hidden).</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>brltty 正在运行（进程 %1）：它为盲文显示器接管 CH340、CP210x、FTDI 等USB串口适配器，设备随即消失。不使用盲文显示器时：sudo apt remove brltty</source>
        <translation>brltty is running (process %1): it takes USB serial adapters such as CH340, CP210x and FTDI for braille displays, and the device disappears. Without a braille display: sudo apt remove brltty</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>ModemManager 正在运行（进程 %1）：它会探测新插入的串口适配器并暂时占用端口。停止它：sudo systemctl stop ModemManager</source>
        <translation>ModemManager is running (process %1): it probes newly plugged serial adapters and holds the port meanwhile. Stop it: sudo systemctl stop ModemManager</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>此 FTDI 适配器的低延迟模式关闭（延迟定时器 %1 ms）。本工具打开端口时会打开低延迟模式。</source>
        <translation>Low-latency mode is off on this FTDI adapter (latency timer %1 ms). The tool switches it on when it opens the port.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>%1：电缆正常；打开电台电源来测试电台。</source>
        <translation>%1: cable works; switch the radio on to test it.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台应答：%1</source>
        <translation>The radio answers: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>没有找到串口。</source>
        <translation>No serial port found.</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  by-id：%1</source>
        <translation>  by-id: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  USB：%1</source>
        <translation>  USB: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  驱动程序：%1</source>
        <translation>  driver: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>  延迟定时器：%1 ms</source>
        <translation>  latency timer: %1 ms</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>尚无应答：电台已连接并打开电源了吗？文件 &gt; 设置 &gt; Test 可检查电缆</source>
        <translation>no answer yet: is the radio connected and switched on? File &gt; Configure &gt; Test checks the cable</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>连接下一台电台并打开电源</source>
        <translation>connect the next radio and switch it on</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>—— 电台 %1 ——</source>
        <translation>--- radio %1 ---</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>已取消</source>
        <translation>cancelled</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>校验时未能读回电台</source>
        <translation>the verify could not read the radio back</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>当前电台完成后停止</source>
        <translation>stopping after the current radio</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>无法写入日志：%1</source>
        <translation>Cannot write the log: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>成功编程的电台：%1</source>
        <translation>Radios programmed successfully: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>将 %1 逐台写入电台？</source>
        <translation>Write %1 into one radio after another?</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台 %1 编程完成</source>
        <translation>radio %1 programmed</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台编程失败：%1</source>
        <translation>radio not programmed: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>ANI 编码：%1</source>
        <translation>ANI code: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>作业单 — Torvane KR-416/-418 手持电台</source>
        <translation>Job sheet — Torvane KR-416/-418 portable transceiver</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>文档：%1</source>
        <translation>Document: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>（未保存的文档）</source>
        <translation>(unsaved document)</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>日期：%1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>经销商：%1</source>
        <translation>Dealer: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>客户：%1</source>
        <translation>Customer: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>电台：%1</source>
        <translation>Radio: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道 %1：</source>
        <translation>Channel %1:</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>标识 %1</source>
        <translation>tag %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收 %1 MHz</source>
        <translation>receive %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射 %1 MHz</source>
        <translation>transmit %1 MHz</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>禁止发射</source>
        <translation>no transmit</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>宽带</source>
        <translation>wide</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>窄带</source>
        <translation>narrow</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>高功率</source>
        <translation>high power</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>低功率</source>
        <translation>low power</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>接收亚音 %1</source>
        <translation>receive tone %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射亚音 %1</source>
        <translation>transmit tone %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>参与扫描</source>
        <translation>scanned</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>开机显示：%1</source>
        <translation>Power-on text: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>按键音：%1</source>
        <translation>Key beep: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>开</source>
        <translation>on</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>关</source>
        <translation>off</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>发射限时：%1 分钟</source>
        <translation>Transmit time-out: %1 min</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>按键功能：%1</source>
        <translation>Keys: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>已编程电台的序列号：%1</source>
        <translation>Serial numbers programmed: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>映像的 SHA-256：%1</source>
        <translation>SHA-256 of the image: %1</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>信道</source>
        <translation>Channels</translation>
    </message>
    <message>
        <location filename="../src/document/string_table.cpp"/>
        <source>优先信道</source>
        <translation>priority channel</translation>
    </message>
</context>
</TS>
